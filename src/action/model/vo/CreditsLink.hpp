#pragma once
// The credits page's link to the studio's web site: where it leads and the band of the page
// it covers, shared by the credits screen and the generator that draws the page.

namespace tantrum::creditslink {

/// The address the page shows and the link opens.
inline constexpr const char* SITE_URL = "https://tantrum.example.org";
/// The band's top below the page's top, and its height, as shares of the stage height.
inline constexpr double TOP = 0.45;
inline constexpr double HEIGHT = 0.08;

}  // namespace tantrum::creditslink
