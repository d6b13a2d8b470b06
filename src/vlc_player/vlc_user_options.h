#pragma once

#include <QString>
#include <QStringList>

// Words of a command-line text by POSIX shell rules: blanks separate words; single quotes keep
// everything literally; inside double quotes a backslash escapes only \ " $ ` and a line break;
// outside quotes it escapes any character. Nothing is expanded and no shell is run. A quote
// left open runs to the end of the text, and a backslash at the very end is dropped; `complete`
// (when given) then becomes false.
QStringList split_shell_words(const QString& text, bool* complete = nullptr);

// libVLC options from the user's option text: each word starting with "-" is an option; one
// without "=" takes the next word as its value unless that word starts with "-" too. Other
// words yield nothing: "--network-caching 3000 --no-video-title-show" gives
// "--network-caching=3000" and "--no-video-title-show".
QStringList vlc_user_options(const QString& text);
