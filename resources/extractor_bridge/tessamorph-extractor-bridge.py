#!/usr/bin/python3 -I
"""Asks the live-stream and web-video extractor libraries about one URL.

Usage: tessamorph-extractor-bridge.py URL EXTRACTOR [EXTRACTOR...]
with the extractors "live_extractor" and "site_extractor", asked in the given order until one
resolves the URL or reports it offline. Prints {"answers": [...]}, one answer per extractor asked,
as one JSON document on stdout. Messages for people go to stderr, one per line, each starting
with "debug: ", "info: ", "warning: " or "error: ".

The URL is only ever data: nothing taken from it becomes a library option.
"""

import json
import logging
import sys
import traceback

NETWORK_TIMEOUT = 10
LIVE_STREAM_TYPES = ["hls", "http", "hls-multi"]
# Narrower stream types for particular plug-ins, by module name.
LIVE_STREAM_TYPES_BY_MODULE = {"vimeo": ["hls", "http"]}
INFO_FIELDS = ("title", "is_live", "direct", "extractor")
FORMAT_FIELDS = ("url", "protocol", "vcodec", "acodec", "http_headers", "format_note", "format_id", "format",
                 "height", "width", "resolution", "video_ext", "tbr")
FINAL_OUTCOMES = ("resolved", "offline")


def say(level, message):
    for line in str(message).splitlines() or [""]:
        sys.stderr.write(f"{level}: {line}\n")
    sys.stderr.flush()


def level_name(levelno):
    if levelno < logging.INFO:
        return "debug"
    if levelno < logging.WARNING:
        return "info"
    if levelno < logging.ERROR:
        return "warning"
    return "error"


class StderrHandler(logging.Handler):
    def emit(self, record):
        try:
            say(level_name(record.levelno), f"{record.name}: {record.getMessage()}")
        except Exception:
            self.handleError(record)


class SiteExtractorLogger:
    def debug(self, message):
        say("debug", message)

    def info(self, message):
        say("info", message)

    def warning(self, message):
        say("warning", message)

    def error(self, message):
        say("error", message)


def unavailable(extractor, error):
    say("debug", traceback.format_exc())
    return {"extractor": extractor, "outcome": "unavailable", "message": str(error)}


def master_with_renditions(stream):
    """The master playlist's URL, when it names audio or subtitle renditions with playlists of their own."""
    multivariant = getattr(stream, "multivariant", None)
    if multivariant is None or not multivariant.uri:
        return ""
    kinds = ("AUDIO", "SUBTITLES")
    return multivariant.uri if any(media.type in kinds and media.uri for media in multivariant.media) else ""


def stream_answer(name, stream, hls_stream, muxed_hls_stream):
    is_multi = isinstance(stream, muxed_hls_stream)
    substreams = [substream.url for substream in stream.substreams] if is_multi else []
    return {
        "name": name,
        # A muxed stream has no address of its own: its video playlist stands for it.
        "url": substreams[0] if is_multi else stream.url,
        "type": stream.shortname(),
        # Plain HLS and HLS with separate audio alike.
        "is_hls": isinstance(stream, (hls_stream, muxed_hls_stream)),
        "is_multi": is_multi,
        "substreams": substreams,
        "master_url": master_with_renditions(stream),
    }


def ask_live_extractor(url):
    extractor = "live_extractor"
    try:
        import streamlink
        from streamlink.exceptions import NoPluginError, PluginError
        from streamlink.stream.hls import HLSStream, MuxedHLSStream
    except ImportError as error:
        return unavailable(extractor, error)
    # Plug-ins log through the library's logger, which is quiet below warnings unless told.
    logging.getLogger("streamlink").setLevel(logging.DEBUG)

    session = streamlink.Streamlink()
    session.set_option("http-timeout", NETWORK_TIMEOUT)
    session.set_option("stream-timeout", NETWORK_TIMEOUT)
    try:
        plugin_name, plugin_class, plugin_url = session.resolve_url(url)
    except NoPluginError:
        return {"extractor": extractor, "outcome": "no_plugin"}
    try:
        plugin = plugin_class(session, plugin_url)
        stream_types = LIVE_STREAM_TYPES_BY_MODULE.get(plugin.module, LIVE_STREAM_TYPES)
        streams = plugin.streams(stream_types=stream_types)
        # Asked after the streams: plug-ins learn their title while listing them.
        title = plugin.get_title()
    except PluginError as error:
        return {"extractor": extractor, "outcome": "plugin_error", "plugin": plugin_name, "message": str(error),
                "traceback": traceback.format_exc()}
    if not streams:
        return {"extractor": extractor, "outcome": "no_streams", "plugin": plugin_name}
    return {
        "extractor": extractor,
        "outcome": "resolved",
        "plugin": plugin_name,
        "module": plugin.module,
        "title": title,
        "headers": dict(session.http.headers),
        "streams": [stream_answer(name, stream, HLSStream, MuxedHLSStream) for name, stream in streams.items()],
    }


def copy_fields(record, fields):
    return {field: record[field] for field in fields if field in record}


def ask_site_extractor(url):
    extractor = "site_extractor"
    try:
        from yt_dlp import YoutubeDL
        from yt_dlp.utils import DownloadError, UnsupportedError
    except ImportError as error:
        return unavailable(extractor, error)

    options = {
        "logger": SiteExtractorLogger(),
        "socket_timeout": NETWORK_TIMEOUT,
        "cachedir": False,
        "skip_download": True,
        "no_color": True,
        "noprogress": True,
        # A video page that also names a playlist stands for the video, and the entries of a
        # playlist page are left unvisited: one answer per run, in bounded time.
        "noplaylist": True,
        "extract_flat": "in_playlist",
    }
    try:
        with YoutubeDL(options) as site_extractor:
            info = site_extractor.extract_info(url, download=False)
    except DownloadError as error:
        cause = error.exc_info[1] if error.exc_info else None
        if isinstance(cause, UnsupportedError):
            return {"extractor": extractor, "outcome": "unsupported"}
        message = str(error)
        if "offline" in message:
            return {"extractor": extractor, "outcome": "offline", "message": message}
        return {"extractor": extractor, "outcome": "download_error", "message": message,
                "traceback": traceback.format_exc()}
    answer_info = copy_fields(info, INFO_FIELDS)
    if "formats" in info:
        answer_info["formats"] = [copy_fields(record, FORMAT_FIELDS) for record in info["formats"] or []]
    return {"extractor": extractor, "outcome": "resolved", "info": answer_info}


EXTRACTORS = {"live_extractor": ask_live_extractor, "site_extractor": ask_site_extractor}


def main(arguments):
    if len(arguments) < 2 or any(name not in EXTRACTORS for name in arguments[1:]):
        say("error", "usage: URL EXTRACTOR [EXTRACTOR...] with the extractors " + ", ".join(EXTRACTORS))
        return 2
    url, extractors = arguments[0], arguments[1:]

    handler = StderrHandler()
    logging.getLogger().addHandler(handler)
    logging.captureWarnings(True)
    # Only our JSON may reach stdout; whatever a library prints goes with the messages.
    answer_stream, sys.stdout = sys.stdout, sys.stderr

    answers = []
    for extractor in extractors:
        say("debug", f"Asking {extractor}")
        answer = EXTRACTORS[extractor](url)
        answers.append(answer)
        if answer["outcome"] in FINAL_OUTCOMES:
            break
    answer_stream.write(json.dumps({"answers": answers}))
    answer_stream.write("\n")
    answer_stream.flush()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Exception as error:
        say("debug", traceback.format_exc())
        say("error", f"Extractor bridge failed: {error!r}")
        sys.exit(1)
