/*
 * Holds compile-time string constants that many source files can include without duplicate
 * definitions, because they are inline. They are plain const char* text, so Qt code has to convert
 * them where it needs a QString.
 */
#pragma once

// The program's identity: Qt application and organisation names, version, addresses.
namespace identity {

inline constexpr const char* APP_NAME = "Tessamorph";
inline constexpr const char* APP_DISPLAY_NAME = "Tessamorph";
inline constexpr const char* APP_AUTHOR_NAME = "orvandel";
inline constexpr const char* APP_AUTHOR_CONTACT = "orvandel@tessamorph.org";
inline constexpr const char* APP_ID = "com.orvandel.tessamorph";
inline constexpr const char* APP_VERSION = "0.5.2";
inline constexpr const char* APP_VERSION_DATE = "2023-08-23";
inline constexpr const char* APP_URL = "https://tessamorph.org";
inline constexpr const char* APP_LICENSE_URL = "https://tessamorph.org/license";
inline constexpr const char* APP_BUGTRACKER_URL = "https://tessamorph.org/issues";
inline constexpr const char* VLC_DOWNLOAD_URL = "https://www.videolan.org/vlc/";

}  // namespace identity
