#pragma once

#include "models/validation_error.h"

#include <QDataStream>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

inline constexpr int MAX_URL_LENGTH = 2083;
// No file system takes longer paths; longer texts are refused before any file system call.
inline constexpr int MAX_PATH_LENGTH = 32767;

class VideoURI;

// The schemes the player streams itself, in lower case.
const QStringList& supported_url_schemes();
// The further schemes of the live-stream extractor's own URL forms ("hls://", "dash://", ...), as
// its installed plug-ins advertise them: asked of the extractor once per process, on first need
// (the first call waits for its answer, about half a second), then kept. Thread-safe.
const QStringList& live_extractor_url_schemes();
// Whether a URL of the scheme (any case) goes to the live-stream extractor alone.
bool is_live_extractor_url_scheme(const QString& scheme);
// Whether a VideoURL accepts the scheme (any case): the player's own or the extractor's.
bool is_accepted_url_scheme(const QString& scheme);
// Both lists, for people to read.
QStringList accepted_url_schemes();

// A network URL of an accepted scheme with a host.
class VideoURL {
 public:
  // The trimmed text as a URL, or nothing (with the reasons appended to issues when given).
  static std::optional<VideoURL> parse(const QString& text, ValidationIssues* issues = nullptr);

  const QString& text() const { return text_; }
  // As written: "HTTPS" stays in capitals.
  const QString& scheme() const { return scheme_; }
  const QString& host() const { return host_; }

  bool operator==(const VideoURL& other) const { return text_ == other.text_; }
  bool operator!=(const VideoURL& other) const { return !(*this == other); }

 private:
  VideoURL(QString text, QString scheme, QString host)
      : text_(std::move(text)), scheme_(std::move(scheme)), host_(std::move(host)) {}

  QString text_;
  QString scheme_;
  QString host_;
};

// The absolute path of an existing regular file with a supported media or picture extension, kept in the
// platform's native form.
class AbsoluteFilePath {
 public:
  static std::optional<AbsoluteFilePath> parse(const QString& text, ValidationIssues* issues = nullptr);

  const QString& path() const { return path_; }
  // The file name with its extension, without folder.
  QString file_name() const;

  bool operator==(const AbsoluteFilePath& other) const { return path_ == other.path_; }
  bool operator!=(const AbsoluteFilePath& other) const { return !(*this == other); }

 private:
  explicit AbsoluteFilePath(QString path) : path_(std::move(path)) {}
  friend QDataStream& operator>>(QDataStream& in, VideoURI& uri);

  QString path_;
};

// What a video plays: a URL, or else a local file path. A default-constructed URI is empty; it
// exists only so that records can sit in containers and queued signals.
class VideoURI {
 public:
  VideoURI() = default;
  VideoURI(VideoURL url) : value_(std::move(url)) {}
  VideoURI(AbsoluteFilePath path) : value_(std::move(path)) {}

  // Tried as a URL first, then as a path; nothing when both fail (issues get both reasons).
  static std::optional<VideoURI> parse(const QString& text, ValidationIssues* issues = nullptr);
  // Throws ValidationError.
  static VideoURI from_text(const QString& text);

  bool is_empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool is_url() const { return std::holds_alternative<VideoURL>(value_); }
  bool is_path() const { return std::holds_alternative<AbsoluteFilePath>(value_); }
  const VideoURL* url() const { return std::get_if<VideoURL>(&value_); }
  const AbsoluteFilePath* path() const { return std::get_if<AbsoluteFilePath>(&value_); }

  // The URL text, or the path in native form.
  QString text() const;
  // The whole URL text, or the file name of a path.
  QString name() const;

  bool operator==(const VideoURI& other) const { return value_ == other.value_; }
  bool operator!=(const VideoURI& other) const { return !(*this == other); }

 private:
  std::variant<std::monostate, VideoURL, AbsoluteFilePath> value_;
};

// Between processes of the program: the URL is checked again, a path is taken as it was sent
// (the file may be gone by now; the player reports that when it opens it).
QDataStream& operator<<(QDataStream& out, const VideoURI& uri);
QDataStream& operator>>(QDataStream& in, VideoURI& uri);

// True when the text validates as a VideoURI.
bool is_valid_video_uri(const QString& text);
