"""Shortens a failing script to the fewest lines that still fail the same way: the
shortest failing prefix first (the failure comes at some line; what follows cannot
matter), then delta debugging over the lines that are left."""

import time


def shortest_prefix(lines, fails):
    lo, hi = 1, len(lines)  # lines[:hi] fails
    while lo < hi:
        mid = (lo + hi) // 2
        if fails(lines[:mid]):
            hi = mid
        else:
            lo = mid + 1
    return lines[:hi]


def ddmin(lines, fails, deadline):
    n = 2
    while len(lines) >= 2 and time.time() < deadline:
        size = -(-len(lines) // n)
        chunks = [lines[i:i + size] for i in range(0, len(lines), size)]
        reduced = False
        for i in range(len(chunks)):
            rest = [line for j, c in enumerate(chunks) if j != i for line in c]
            if rest and fails(rest):
                lines, n, reduced = rest, max(n - 1, 2), True
                break
        if not reduced:
            if n >= len(lines):
                break
            n = min(len(lines), n * 2)
    return lines


def merge_waits(lines):
    """Runs of wait lines as one wait of the same total time."""
    out = []
    for line in lines:
        if line.startswith("wait ") and out and out[-1].startswith("wait "):
            total = float(out[-1].split()[1]) + float(line.split()[1])
            out[-1] = f"wait {total:g}"
        else:
            out.append(line)
    return out


def shrink(lines, fails, budget_s=1800):
    """`fails(lines)` says whether those lines still fail the same way."""
    deadline = time.time() + budget_s
    lines = shortest_prefix(list(lines), fails)
    lines = ddmin(lines, fails, deadline)
    merged = merge_waits(lines)
    return merged if len(merged) < len(lines) and fails(merged) else lines
