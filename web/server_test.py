#!/usr/bin/env python3
"""Tests of web/server.py on a small site in a temporary folder, served on the loopback.

  python3 web/server_test.py
"""

import gzip
import http.client
import os
import shutil
import ssl
import subprocess
import tempfile
import threading
import unittest

import server

WASM = b"\0asm\1\0\0\0" + b"\0" * 4000


class ServedSite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        base = cls.tmp.name
        cls.root = os.path.join(base, "site")
        os.makedirs(os.path.join(cls.root, "sub"))
        os.makedirs(os.path.join(cls.root, "empty"))
        files = {
            "index.html": b"<!doctype html><title>t</title>" + b" " * 2000,
            "tantrum.wasm": WASM,
            "manifest.webmanifest": b'{"name": "Tantrum"}' + b" " * 500,
            "picture.png": os.urandom(3000),
            "sub/index.html": b"<p>sub</p>",
            ".hidden": b"secret",
        }
        for name, body in files.items():
            with open(os.path.join(cls.root, name), "wb") as f:
                f.write(body)
        with open(os.path.join(base, "outside.txt"), "wb") as f:
            f.write(b"outside the root")
        os.symlink(os.path.join(base, "outside.txt"), os.path.join(cls.root, "link.txt"))
        cls.httpd = server.make_server(cls.root, "127.0.0.1", 0, quiet=True)
        cls.port = cls.httpd.server_address[1]
        threading.Thread(target=cls.httpd.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.httpd.shutdown()
        cls.httpd.server_close()
        cls.tmp.cleanup()

    def get(self, path, headers=None, method="GET"):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        conn.request(method, path, headers=headers or {})
        response = conn.getresponse()
        body = response.read()
        conn.close()
        return response, body

    def test_every_answer_is_cross_origin_isolated(self):
        for path in ("/", "/tantrum.wasm", "/missing", "/sub"):
            response, _ = self.get(path)
            with self.subTest(path=path):
                self.assertEqual(response.getheader("Cross-Origin-Opener-Policy"), "same-origin")
                self.assertEqual(response.getheader("Cross-Origin-Embedder-Policy"), "require-corp")
                self.assertEqual(response.getheader("Cross-Origin-Resource-Policy"), "same-origin")

    def test_mime_types(self):
        cases = {"/": "text/html; charset=utf-8", "/tantrum.wasm": "application/wasm",
                 "/manifest.webmanifest": "application/manifest+json", "/picture.png": "image/png"}
        for path, expected in cases.items():
            response, _ = self.get(path)
            with self.subTest(path=path):
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), expected)

    def test_gzip_only_when_accepted_and_worth_it(self):
        response, body = self.get("/tantrum.wasm", {"Accept-Encoding": "br, gzip"})
        self.assertEqual(response.getheader("Content-Encoding"), "gzip")
        self.assertEqual(gzip.decompress(body), WASM)
        response, body = self.get("/tantrum.wasm")
        self.assertIsNone(response.getheader("Content-Encoding"))
        self.assertEqual(body, WASM)
        response, _ = self.get("/tantrum.wasm", {"Accept-Encoding": "gzip;q=0"})
        self.assertIsNone(response.getheader("Content-Encoding"))
        # Random bytes (a compressed picture) do not shrink: sent as they are.
        response, _ = self.get("/picture.png", {"Accept-Encoding": "gzip"})
        self.assertIsNone(response.getheader("Content-Encoding"))

    def test_unchanged_file_is_not_sent_again(self):
        response, _ = self.get("/tantrum.wasm", {"Accept-Encoding": "gzip"})
        etag = response.getheader("ETag")
        response, body = self.get("/tantrum.wasm", {"Accept-Encoding": "gzip", "If-None-Match": etag})
        self.assertEqual(response.status, 304)
        self.assertEqual(body, b"")
        # The plain body has another tag than the compressed one.
        response, _ = self.get("/tantrum.wasm", {"If-None-Match": etag})
        self.assertEqual(response.status, 200)

    def test_nothing_outside_the_root_or_hidden(self):
        for path in ("/../outside.txt", "/%2e%2e/outside.txt", "/sub/../../outside.txt",
                     "/link.txt", "/.hidden", "/%2ehidden", "/sub/%00", "/..%2foutside.txt",
                     "/%ff"):
            response, body = self.get(path)
            with self.subTest(path=path):
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside the root", body)

    def test_folders_serve_their_page_and_are_never_listed(self):
        response, body = self.get("/sub/")
        self.assertEqual((response.status, body), (200, b"<p>sub</p>"))
        response, _ = self.get("/sub?seed=3")
        self.assertEqual(response.status, 301)
        self.assertEqual(response.getheader("Location"), "/sub/?seed=3")
        response, _ = self.get("/empty/")
        self.assertEqual(response.status, 404)

    def test_page_with_a_query_and_head(self):
        response, body = self.get("/?log-time&seed=4")
        self.assertEqual(response.status, 200)
        self.assertTrue(body.startswith(b"<!doctype html>"))
        response, body = self.get("/", method="HEAD")
        self.assertEqual(response.status, 200)
        self.assertEqual(body, b"")
        self.assertGreater(int(response.getheader("Content-Length")), 0)

    def test_other_methods_are_refused(self):
        response, _ = self.get("/", method="POST")
        self.assertEqual(response.status, 501)


@unittest.skipUnless(shutil.which("openssl"), "openssl makes the test certificate")
class ServedOverTls(unittest.TestCase):
    def test_https_with_a_certificate(self):
        with tempfile.TemporaryDirectory() as tmp:
            cert, key = os.path.join(tmp, "cert.pem"), os.path.join(tmp, "key.pem")
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                            "-out", cert, "-days", "1", "-subj", "/CN=localhost"],
                           check=True, capture_output=True)
            with open(os.path.join(tmp, "index.html"), "wb") as f:
                f.write(b"<!doctype html>")
            httpd = server.make_server(tmp, "127.0.0.1", 0, quiet=True)
            server.serve_tls(httpd, cert, key)
            threading.Thread(target=httpd.serve_forever, daemon=True).start()
            try:
                context = ssl.create_default_context(cafile=cert)
                context.check_hostname = False
                conn = http.client.HTTPSConnection("127.0.0.1", httpd.server_address[1],
                                                   context=context, timeout=10)
                conn.request("GET", "/")
                response = conn.getresponse()
                self.assertEqual((response.status, response.read()), (200, b"<!doctype html>"))
                self.assertEqual(response.getheader("Cross-Origin-Opener-Policy"), "same-origin")
                conn.close()
            finally:
                httpd.shutdown()
                httpd.server_close()


class Addresses(unittest.TestCase):
    def test_address_line(self):
        self.assertEqual(server.address_line("127.0.0.1", 8080), "Serving Tantrum at http://127.0.0.1:8080/")
        self.assertEqual(server.address_line("::1", 9000), "Serving Tantrum at http://[::1]:9000/")
        self.assertEqual(server.address_line("10.1.2.3", 443, "https"), "Serving Tantrum at https://10.1.2.3:443/")


if __name__ == "__main__":
    unittest.main()
