/*
 * Checks two helpers for hiding secrets: one replaces the user information in URLs with a marker,
 * the other tells whether an environment variable's name suggests a secret. Both tests walk a
 * table and compare exact results. The tables mix inputs that must be caught with similar ones
 * that must not be.
 */
#include "utils/log_setup.h"
#include "utils/url_redaction.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlRedaction, UserInformationOfEveryUrlInATextIsRedactedAndNothingElse) {
  const struct {
    const char* text;
    // Where there is nothing to hide this equals the input, so a row also fails when too much is
    // replaced. In the percent-encoded row "u%3Ap" goes while the encoded separator "%40" stays.
    const char* redacted;
  } cases[] = {
      {"http://alice:pw@host/v.mp4", "http://<redacted>@host/v.mp4"},
      {"Loading HTTPS://bob@host:8080/a?b=c@d", "Loading HTTPS://<redacted>@host:8080/a?b=c@d"},
      // The user information ends at the authority's last "@".
      {"rtsp://u:p@ss@10.0.0.1:554/live", "rtsp://<redacted>@10.0.0.1:554/live"},
      {"hls://http://u:p@h/x.m3u8", "hls://http://<redacted>@h/x.m3u8"},
      {"a http://u:p@one/ and http://v:q@two/ b", "a http://<redacted>@one/ and http://<redacted>@two/ b"},
      // As the stream proxy carries upstream addresses in its queries.
      {"/?url=http%3A%2F%2Fu%3Ap%40h%3A80%2Fv.mp4&protocol=http",
       "/?url=http%3A%2F%2F<redacted>%40h%3A80%2Fv.mp4&protocol=http"},
      // An "@" past the authority is no user information.
      {"http://host/users/@me", "http://host/users/@me"},
      {"http://host/p?q=a@b#c@d", "http://host/p?q=a@b#c@d"},
      {"udp://@239.0.0.1:1234", "udp://@239.0.0.1:1234"},
      {"mail me at someone@example.com", "mail me at someone@example.com"},
      {"no address here", "no address here"},
  };
  for (const auto& c : cases) EXPECT_EQ(redact_url_userinfo(c.text), QString(c.redacted)) << c.text;
}

TEST(EnvironmentReport, VariableNamesThatSuggestSecretsAreKnownInAnyCase) {
  const struct {
    const char* name;
    bool is_secret;
  } cases[] = {
      {"FOO_TOKEN", true},
      {"github_token", true},
      {"AWS_SECRET_ACCESS_KEY", true},
      {"DB_PASSWORD", true},
      {"MYSQL_PASSWD", true},
      {"SSH_AUTH_SOCK", true},
      {"GOOGLE_CREDENTIALS", true},
      {"Session_Cookie", true},
      {"api_key", true},
      {"PATH", false},
      {"HOME", false},
      {"DISPLAY", false},
      {"XDG_RUNTIME_DIR", false},
      {"LANG", false},
  };
  // The false rows guard the other side: too broad a match would also catch ordinary variables
  // such as PATH.
  for (const auto& c : cases) EXPECT_EQ(is_secret_variable_name(c.name), c.is_secret) << c.name;
}

}  // namespace
