#include "widgets/source_probe.h"

#include "utils/stream_proxy/http_session.h"

namespace {

bool is_playlist(const QString& url) {
  const QString path = url.section(QLatin1Char('?'), 0, 0).toLower();
  return path.endsWith(QLatin1String(".m3u8")) || path.endsWith(QLatin1String(".m3u"));
}

}  // namespace

SourceProbe SourceProbe::run(const QString& url, const HeaderMap& session_headers) {
  HttpTimeouts timeouts;
  timeouts.connect_ms = DEADLINE_MS;
  timeouts.stall_ms = DEADLINE_MS;
  timeouts.total_ms = DEADLINE_MS;
  HttpSession session(nullptr, timeouts);
  session.add_headers(session_headers);
  // A playlist is small and says the source is back; of anything else one byte is enough.
  const HeaderMap range =
      is_playlist(url) ? HeaderMap() : HeaderMap{{QStringLiteral("Range"), QStringLiteral("bytes=0-0")}};
  SourceProbe probe;
  try {
    const HttpHead head = session.get_head(url, range);
    probe.status = head.status;
    if (head.status < 400) {
      probe.answer = Answer::Back;
      return probe;
    }
  } catch (const HttpRequestError& error) {
    probe.status = error.status();
    // Its text names the URL, which may carry a token: only the reason after it is kept.
    if (!probe.status) probe.reason = QString::fromUtf8(error.what()).section(QStringLiteral(" failed: "), -1);
  } catch (const std::exception&) { probe.reason = QStringLiteral("probe failed"); }
  if (probe.status == 403 || probe.status == 410) probe.answer = Answer::LinkExpired;
  if (probe.reason.isEmpty()) probe.reason = QStringLiteral("HTTP %1").arg(probe.status);
  return probe;
}
