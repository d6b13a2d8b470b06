/*
 * Turns text into a checked URL or file path and streams the result. VideoURI::parse offers the
 * text to VideoURL::parse first and to AbsoluteFilePath::parse only when that fails; each stops at
 * its first failed check and reports it through fail. URL schemes are looked up in a fixed list
 * and then in the extractor's, which is held in a function-local static. The stream operators put
 * a kind number ahead of the text so that reading can choose the matching alternative.
 */
#include "models/video_uri.h"

#include "models/line_break.h"
#include "models/media_extensions.h"
#include "utils/cancellation.h"
#include "utils/logging.h"
#include "utils/url_resolve/extractor_bridge.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

const QStringList& supported_url_schemes() {
  static const QStringList schemes{"http", "https", "rtp", "rtsp", "udp", "mms", "mmsh"};
  return schemes;
}

const QStringList& live_extractor_url_schemes() {
  // The query runs inside the static's initializer, so threads that arrive together wait for a
  // single run. A failed query is caught here and leaves an empty list, which is then kept for the
  // rest of the process.
  static const QStringList schemes = [] {
    const Logger log(QStringLiteral("VideoURI"));
    ExtractorBridgeOptions options;
    options.time_limit_ms = 20000;
    QStringList own;
    try {
      const Cancellation never;
      // An answer of "http", "hls", "hls" leaves just "hls", so joining this list to the player's
      // own adds no repeats.
      for (const QString& scheme : ask_live_extractor_schemes(never, log, options))
        if (!supported_url_schemes().contains(scheme) && !own.contains(scheme)) own << scheme;
    } catch (const std::exception& failure) {
      log.warning(QStringLiteral("Cannot ask the live-stream extractor for its URL schemes: ") +
                  QString::fromStdString(failure.what()));
    }
    log.debug(QStringLiteral("Live-stream extractor URL schemes: ") + own.join(QStringLiteral(", ")));
    return own;
  }();
  return schemes;
}

bool is_live_extractor_url_scheme(const QString& scheme) {
  const QString lower = scheme.toLower();
  // The player's own never need the extractor's answer.
  return !supported_url_schemes().contains(lower) && live_extractor_url_schemes().contains(lower);
}

bool is_accepted_url_scheme(const QString& scheme) {
  return supported_url_schemes().contains(scheme.toLower()) || is_live_extractor_url_scheme(scheme);
}

QStringList accepted_url_schemes() { return supported_url_schemes() + live_extractor_url_schemes(); }

namespace {

bool is_ascii_letter(QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(QChar c) { return c >= '0' && c <= '9'; }

// Domain name or IPv4 address: dot-separated labels of letters, digits, '-' and '_' (letters of
// other scripts too, for internationalised names), with an optional final dot.
bool is_valid_domain(const QString& host) {
  // One final dot is dropped before the split: "example.com." passes, while "example.com.." keeps
  // an empty last label and fails.
  const QString name = host.endsWith('.') ? host.chopped(1) : host;
  if (name.isEmpty()) return false;
  for (const QStringRef& label : name.splitRef('.')) {
    // The DNS limit of 63 is applied to the label as written, in UTF-16 units, not to its encoded
    // form.
    if (label.isEmpty() || label.size() > 63) return false;
    // A letter beyond U+FFFF arrives as two surrogates, neither of which counts as a letter alone,
    // so surrogates have to be let through.
    for (const QChar c : label)
      if (!(is_ascii_letter(c) || is_ascii_digit(c) || c == '-' || c == '_' ||
            (c.unicode() >= 0x80 && (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()))))
        return false;
  }
  return true;
}

bool is_valid_ipv6_literal(const QString& host) {
  // Looks at the characters, not at the number of groups: "[::1]" matches, a zone suffix with '%'
  // does not.
  static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f]*:[0-9A-Fa-f:.]+\\]$"));
  return ipv6.match(host).hasMatch();
}

bool is_valid_port(const QStringRef& port) {
  // Five digits at most keep toInt from overflowing, so the range test sees the true value:
  // "65535" passes, "65536" fails, and "0" is accepted.
  if (port.isEmpty() || port.size() > 5) return false;
  for (const QChar c : port)
    if (!is_ascii_digit(c)) return false;
  return port.toInt() <= 65535;
}

// Lets a parser report and leave in one statement, since std::nullopt_t converts to an empty
// optional of any type. A null list means that the caller wants no reasons.
std::nullopt_t fail(ValidationIssues* issues, const char* code, const QString& message) {
  if (issues) issues->append({QString(), QString::fromLatin1(code), message});
  return std::nullopt;
}

}  // namespace

std::optional<VideoURL> VideoURL::parse(const QString& input, ValidationIssues* issues) {
  const QString text = input.trimmed();
  if (text.size() > MAX_URL_LENGTH)
    return fail(issues, "url.too_long", QStringLiteral("URL is longer than %1 characters").arg(MAX_URL_LENGTH));

  int i = 0;
  if (!text.isEmpty() && is_ascii_letter(text[0]))
    while (i < text.size() &&
           (is_ascii_letter(text[i]) || is_ascii_digit(text[i]) || text[i] == '+' || text[i] == '-' || text[i] == '.'))
      ++i;
  if (i == 0 || text.midRef(i, 3) != QLatin1String("://"))
    return fail(issues, "url.scheme", QStringLiteral("invalid or missing URL scheme"));
  const QString scheme = text.left(i);
  const bool is_own_scheme = supported_url_schemes().contains(scheme.toLower());
  // The first scheme outside the fixed list may block here on the extractor, so the shape test
  // comes before it and ordinary file paths do not pay for the wait.
  if (!is_accepted_url_scheme(scheme))
    return fail(issues, "url.scheme", QStringLiteral("URL scheme \"%1\" is not allowed").arg(scheme));

  for (const QChar c : text)
    if (c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f)
      return fail(issues, "url.syntax", QStringLiteral("URL contains white space or control characters"));

  // The live-stream extractor's forms wrap a whole URL ("hls://http://host/..."); the host is
  // that URL's.
  int authority_start = i + 3;
  if (!is_own_scheme) {
    static const QRegularExpression inner_scheme(QStringLiteral("^https?://"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch inner = inner_scheme.match(text.midRef(authority_start));
    if (inner.hasMatch()) authority_start += inner.capturedLength();
  }
  // Stopping at the first '/', '?' or '#' keeps an '@' or ':' in the path or query from being read
  // as user information or a port.
  int authority_end = authority_start;
  while (authority_end < text.size() && text[authority_end] != '/' && text[authority_end] != '?' &&
         text[authority_end] != '#')
    ++authority_end;
  const QString authority = text.mid(authority_start, authority_end - authority_start);
  // The user information ends at the last '@' of the authority.
  const QString host_port = authority.mid(authority.lastIndexOf('@') + 1);

  QString host;
  QStringRef port_part;
  // An IPv6 address has colons of its own, so its port is sought after the ']'. The brackets stay
  // part of the host.
  if (host_port.startsWith('[')) {
    const int close = host_port.indexOf(']');
    host = host_port.left(close + 1);
    if (close < 0 || !is_valid_ipv6_literal(host))
      return fail(issues, "url.host", QStringLiteral("URL host is not a valid IPv6 address"));
    port_part = host_port.midRef(close + 1);
  } else {
    const int colon = host_port.indexOf(':');
    host = colon < 0 ? host_port : host_port.left(colon);
    port_part = colon < 0 ? QStringRef() : host_port.midRef(colon);
    if (host.isEmpty()) return fail(issues, "url.host", QStringLiteral("URL host is missing"));
    if (!is_valid_domain(host)) return fail(issues, "url.host", QStringLiteral("URL host \"%1\" is invalid").arg(host));
  }
  // No port at all is fine, but a lone ':' is refused for its empty number, and "[::1]80" for the
  // missing colon.
  if (!port_part.isEmpty() && (!port_part.startsWith(':') || !is_valid_port(port_part.mid(1))))
    return fail(issues, "url.port", QStringLiteral("URL port is invalid"));

  return VideoURL(text, scheme, host);
}

std::optional<AbsoluteFilePath> AbsoluteFilePath::parse(const QString& text, ValidationIssues* issues) {
  // A NUL would cut the name short at the system call; a leading ':' would reach Qt's resources.
  if (text.isEmpty() || text.size() > MAX_PATH_LENGTH || text.contains(QChar(0)) || text.startsWith(':') ||
      !QFileInfo::exists(text))
    return fail(issues, "path.not_exists",
                QStringLiteral("file or directory at path \"%1\" does not exist").arg(elide_for_message(text)));
  const QFileInfo info(text);
  if (!info.isFile())
    return fail(issues, "path.not_a_file", QStringLiteral("path \"%1\" does not point to a file").arg(text));
  // The existence check also passes for paths relative to the current directory, so those get this
  // far and need a reason of their own.
  if (!QDir::isAbsolutePath(text))
    return fail(issues, "path.not_absolute", QStringLiteral("path \"%1\" is not absolute").arg(text));
  // A playlist keeps each path on a line of its own: one holding a line break would reload shifted.
  if (contains_line_break(text))
    return fail(issues, "path.line_break", QStringLiteral("path \"%1\" contains a line break").arg(text));
  const QString name = info.fileName();
  const int dot = name.lastIndexOf('.');
  // Only the part after the last dot counts, in lower case: "Clip.Final.MKV" is looked up as
  // "mkv".
  if (dot < 0 || !SUPPORTED_FILE_EXT.contains(name.mid(dot + 1).toLower()))
    return fail(issues, "path.ext_not_supported", QStringLiteral("path extension \"%1\" is not supported").arg(text));
  return AbsoluteFilePath(QDir::toNativeSeparators(text));
}

QString AbsoluteFilePath::file_name() const { return QFileInfo(QDir::fromNativeSeparators(path_)).fileName(); }

std::optional<VideoURI> VideoURI::parse(const QString& text, ValidationIssues* issues) {
  // URL reasons are held back until the path has failed too, so a valid path leaves the caller's
  // list untouched.
  ValidationIssues url_issues;
  if (auto url = VideoURL::parse(text, issues ? &url_issues : nullptr)) return VideoURI(std::move(*url));
  ValidationIssues path_issues;
  if (auto path = AbsoluteFilePath::parse(text, issues ? &path_issues : nullptr)) return VideoURI(std::move(*path));
  if (issues) *issues += url_issues + path_issues;
  return std::nullopt;
}

VideoURI VideoURI::from_text(const QString& text) {
  ValidationIssues issues;
  if (auto uri = parse(text, &issues)) return std::move(*uri);
  throw ValidationError(QStringLiteral("VideoURI"), issues);
}

QString VideoURI::text() const {
  if (const VideoURL* u = url()) return u->text();
  if (const AbsoluteFilePath* p = path()) return p->path();
  return {};
}

QString VideoURI::name() const {
  if (const AbsoluteFilePath* p = path()) return p->file_name();
  return text();
}

bool is_valid_video_uri(const QString& text) { return VideoURI::parse(text).has_value(); }

QDataStream& operator<<(QDataStream& out, const VideoURI& uri) {
  // operator>> relies on these numbers, so the two operators must change together.
  const quint8 kind = uri.is_url() ? 1 : uri.is_path() ? 2 : 0;
  return out << kind << uri.text();
}

QDataStream& operator>>(QDataStream& in, VideoURI& uri) {
  quint8 kind = 0;
  QString text;
  in >> kind >> text;
  // A failed read leaves uri as it was; so do the corrupt cases below.
  if (in.status() != QDataStream::Ok) return in;
  if (kind == 0) {
    uri = VideoURI();
  } else if (kind == 1) {
    auto url = VideoURL::parse(text);
    if (url) uri = VideoURI(std::move(*url));
    else in.setStatus(QDataStream::ReadCorruptData);
  } else if (kind == 2 && !text.isEmpty()) {
    // As a friend, this operator can use the private constructor and so bypass
    // AbsoluteFilePath::parse.
    uri = VideoURI(AbsoluteFilePath(text));
  } else {
    in.setStatus(QDataStream::ReadCorruptData);
  }
  return in;
}
