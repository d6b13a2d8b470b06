#!/usr/bin/python3 -I
"""Asks the live-stream and web-video extractor libraries about URLs.

Usage: tessamorph-extractor-bridge.py --serve OWNER_PID THREADS
serves resolutions until its standard input ends or the process OWNER_PID is no longer its parent,
THREADS of them at once, each with fresh extractor objects and sessions. Every line of input is
one JSON request, {"id": N, "url": URL, "extractors": [...]} or {"id": N, "cancel": true}; every
line of output is one JSON frame for request N: {"id": N, "level": LEVEL, "text": TEXT} for a
message, then exactly one of {"id": N, "answers": [...]} or {"id": N, "failure": TEXT}; the
answers are those of the extractors asked in the given order ("live_extractor", "site_extractor")
until one resolves the URL or reports it offline. Messages that belong to no request carry the id 0;
whatever a library prints goes to stderr.

Usage: tessamorph-extractor-bridge.py --schemes
prints {"schemes": [...]}: the URL schemes the live-stream extractor's plug-ins advertise in their
URL patterns (such as "hls://"), sorted; empty when the library cannot be loaded. Messages for
people go to stderr, one per line, each starting with "debug: ", "info: ", "warning: " or "error: ".

The URL is only ever data: nothing taken from it becomes a library option.
"""

import json
import logging
import os
import re
import sys
import threading
import traceback
import warnings
from concurrent.futures import ThreadPoolExecutor

with warnings.catch_warnings():
    # The regular-expression parser keeps its old public name through the versions Debian ships.
    warnings.simplefilter("ignore", DeprecationWarning)
    import sre_constants
    import sre_parse

NETWORK_TIMEOUT = 10
LIVE_STREAM_TYPES = ["hls", "http", "hls-multi", "dash"]
# Narrower stream types for particular plug-ins, by module name.
LIVE_STREAM_TYPES_BY_MODULE = {"vimeo": ["hls", "http"]}
INFO_FIELDS = ("title", "is_live", "direct", "extractor", "url")
FORMAT_FIELDS = ("url", "protocol", "vcodec", "acodec", "http_headers", "format_note", "format_id", "format",
                 "height", "width", "resolution", "video_ext", "tbr")
FINAL_OUTCOMES = ("resolved", "offline")


def say_on_stderr(level, message):
    for line in str(message).splitlines() or [""]:
        sys.stderr.write(f"{level}: {line}\n")
    sys.stderr.flush()


# Where messages go: the standard error stream for one run, the request's frames when serving.
say = say_on_stderr


def level_name(levelno):
    if levelno < logging.INFO:
        return "debug"
    if levelno < logging.WARNING:
        return "info"
    if levelno < logging.ERROR:
        return "warning"
    return "error"


class MessageHandler(logging.Handler):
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


def stream_url(stream, substreams):
    # A muxed stream has no address of its own: its video playlist stands for it; a DASH stream's
    # address is its manifest.
    if substreams:
        return substreams[0]
    return stream.to_url() if stream.shortname() == "dash" else stream.url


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
        "url": stream_url(stream, substreams),
        "type": stream.shortname(),
        # Plain HLS and HLS with separate audio alike.
        "is_hls": isinstance(stream, (hls_stream, muxed_hls_stream)),
        "is_multi": is_multi,
        "substreams": substreams,
        "master_url": master_with_renditions(stream),
    }


class LoadedOnce:
    """What the extractor libraries load the same way for every session and extractor object: their
    tables of plug-in and site extractor classes, which are code and hold no state of a
    resolution. Loaded on first use, under a lock; every resolution still gets a fresh session
    and fresh extractor objects."""

    def __init__(self, load):
        self._load = load
        self._lock = threading.Lock()
        self._value = None

    def get(self):
        with self._lock:
            if self._value is None:
                self._value = self._load()
            return self._value


def load_live_session_class():
    import streamlink
    base = streamlink.Streamlink
    if not hasattr(base, "load_builtin_plugins"):
        return base
    plugin_classes = dict(base().plugins)

    class Session(base):
        def load_builtin_plugins(self):
            self.plugins.update(plugin_classes)

    return Session


LIVE_SESSION_CLASS = LoadedOnce(load_live_session_class)


def load_site_extractor_classes():
    """The site extractor classes a YoutubeDL object loads by default, in its order (one per name,
    the enabled ones); empty where this version of the library offers no such list."""
    try:
        from yt_dlp.extractor import gen_extractor_classes
    except ImportError:
        return []
    by_name = {ie.IE_NAME.lower(): ie for ie in gen_extractor_classes()}
    return [ie for ie in by_name.values() if ie._ENABLED]


SITE_EXTRACTOR_CLASSES = LoadedOnce(load_site_extractor_classes)


def new_site_extractor(YoutubeDL, options):
    classes = SITE_EXTRACTOR_CLASSES.get()
    if not classes:
        return YoutubeDL(options)
    # As its default set-up does, without ordering its list of some 1800 names anew each time.
    site_extractor = YoutubeDL(options, auto_init=False)
    for ie in classes:
        site_extractor.add_info_extractor(ie)
    return site_extractor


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

    session = LIVE_SESSION_CLASS.get()()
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
        with new_site_extractor(YoutubeDL, options) as site_extractor:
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
    formats = info.get("formats")
    if not formats and info.get("url"):
        # A record with one address and no format list (a page's og:video, a direct link) is
        # its own only format.
        formats = [info]
    if formats is not None:
        answer_info["formats"] = [copy_fields(record, FORMAT_FIELDS) for record in formats]
    return {"extractor": extractor, "outcome": "resolved", "info": answer_info}


EXTRACTORS = {"live_extractor": ask_live_extractor, "site_extractor": ask_site_extractor}

# Bounds for reading a plug-in's URL pattern: more alternatives or deeper groups than these before
# "://" are not a scheme.
MAX_PREFIXES = 32
MAX_DEPTH = 8
SCHEME = re.compile(r"[a-z][a-z0-9+.-]*")


class NotLiteral(Exception):
    pass


def literal_prefixes(tokens, depth=0):
    """Every text the parsed pattern can start with, up to the first "://" of each; raises
    NotLiteral where a part before it is not a finite choice of letters."""
    if depth > MAX_DEPTH:
        raise NotLiteral()
    texts = {""}
    for op, argument in tokens:
        if all("://" in text for text in texts):
            break
        if op == sre_constants.AT:
            continue
        if op == sre_constants.LITERAL:
            choices = {chr(argument)}
        elif op == sre_constants.IN and all(kind == sre_constants.LITERAL for kind, _ in argument):
            choices = {chr(code) for _, code in argument}
        elif op == sre_constants.SUBPATTERN:
            choices = literal_prefixes(argument[3], depth + 1)
        elif op == sre_constants.BRANCH:
            choices = set().union(*(literal_prefixes(branch, depth + 1) for branch in argument[1]))
        elif op in (sre_constants.MAX_REPEAT, sre_constants.MIN_REPEAT) and argument[:2] == (0, 1):
            choices = {""} | literal_prefixes(argument[2], depth + 1)
        else:
            raise NotLiteral()
        texts = {text + choice if "://" not in text else text for text in texts for choice in choices}
        if len(texts) > MAX_PREFIXES:
            raise NotLiteral()
    return texts


def pattern_schemes(pattern):
    try:
        prefixes = literal_prefixes(sre_parse.parse(pattern.pattern, pattern.flags))
    except (NotLiteral, re.error, TypeError):
        return set()
    schemes = {prefix.split("://", 1)[0] for prefix in prefixes if "://" in prefix}
    return {scheme for scheme in schemes if SCHEME.fullmatch(scheme)}


def live_extractor_schemes():
    try:
        import streamlink
    except ImportError as error:
        say("warning", f"live_extractor is not available: {error}")
        return []
    schemes = set()
    for plugin in streamlink.Streamlink().plugins.values():
        for matcher in getattr(plugin, "matchers", None) or []:
            schemes |= pattern_schemes(matcher.pattern)
    return sorted(schemes)


def write_document(stream, document):
    stream.write(json.dumps(document))
    stream.write("\n")
    stream.flush()


def ask_extractors(url, extractors, is_cancelled):
    answers = []
    for extractor in extractors:
        if is_cancelled():
            break
        say("debug", f"Asking {extractor}")
        answer = EXTRACTORS[extractor](url)
        answers.append(answer)
        if answer["outcome"] in FINAL_OUTCOMES:
            break
    return answers


# Serving: bounds on what one request line (the program keeps to the same), one message and the
# waiting requests may hold.
MAX_REQUEST_BYTES = 256 * 1024
MAX_TEXT_CHARS = 16 * 1024
MAX_WAITING_FACTOR = 4
OWNER_CHECK_SECONDS = 0.5


class Server:
    """Requests run on a pool of threads; each thread knows the id of the request it serves, so that
    every message, whichever library logs it, lands in that request's frames."""

    def __init__(self, output, threads):
        self.output = output
        self.output_lock = threading.Lock()
        self.current = threading.local()
        self.pool = ThreadPoolExecutor(max_workers=threads)
        self.max_waiting = threads * MAX_WAITING_FACTOR
        # Ids of the requests not answered yet, and those among them that were cancelled.
        self.state_lock = threading.Lock()
        self.waiting = set()
        self.cancelled = set()

    def send(self, frame):
        line = json.dumps(frame) + "\n"
        with self.output_lock:
            self.output.write(line)
            self.output.flush()

    def say(self, level, message):
        text = str(message)
        if len(text) > MAX_TEXT_CHARS:
            text = text[:MAX_TEXT_CHARS] + " [...]"
        self.send({"id": getattr(self.current, "id", 0), "level": level, "text": text})

    def is_cancelled(self, request_id):
        with self.state_lock:
            return request_id in self.cancelled

    def run(self, request_id, url, extractors):
        self.current.id = request_id
        try:
            if self.is_cancelled(request_id):
                frame = {"id": request_id, "failure": "cancelled"}
            else:
                frame = {"id": request_id,
                         "answers": ask_extractors(url, extractors, lambda: self.is_cancelled(request_id))}
        except Exception as error:
            self.say("debug", traceback.format_exc())
            frame = {"id": request_id, "failure": f"Extractor bridge failed: {error!r}"}
        finally:
            self.current.id = 0
        with self.state_lock:
            self.waiting.discard(request_id)
            self.cancelled.discard(request_id)
        try:
            self.send(frame)
        except (TypeError, ValueError) as error:
            # Every request gets its answer, even one the JSON writer cannot write.
            self.send({"id": request_id, "failure": f"Extractor bridge cannot write its answer: {error!r}"})

    def handle(self, request):
        request_id = request.get("id")
        if not isinstance(request_id, int) or request_id <= 0:
            self.say("error", "Extractor bridge request without an id")
            return
        if request.get("cancel") is True:
            with self.state_lock:
                if request_id in self.waiting:
                    self.cancelled.add(request_id)
            return
        url, extractors = request.get("url"), request.get("extractors")
        if (not isinstance(url, str) or not isinstance(extractors, list) or not extractors
                or any(name not in EXTRACTORS for name in extractors)):
            self.send({"id": request_id, "failure": "Extractor bridge request without a URL and known extractors"})
            return
        with self.state_lock:
            is_full = len(self.waiting) >= self.max_waiting
            if not is_full:
                self.waiting.add(request_id)
        if is_full:
            self.send({"id": request_id, "failure": "Extractor bridge is busy"})
            return
        self.pool.submit(self.run, request_id, url, extractors)


def watch_owner(owner):
    while True:
        if os.getppid() != owner:
            os._exit(0)
        threading.Event().wait(OWNER_CHECK_SECONDS)


def serve(owner, threads):
    global say
    server = Server(sys.stdout, threads)
    say = server.say
    # Only our frames may reach stdout; whatever a library prints goes to stderr.
    sys.stdout = sys.stderr
    threading.Thread(target=watch_owner, args=(owner,), daemon=True).start()
    requests = sys.stdin.buffer
    while True:
        line = requests.readline(MAX_REQUEST_BYTES + 1)
        if not line or not line.endswith(b"\n"):
            # The program went away, or spoke out of bounds: whatever still runs is nobody's.
            os._exit(0 if not line else 2)
        try:
            request = json.loads(line)
        except ValueError:
            server.say("error", "Extractor bridge request is no JSON")
            continue
        if isinstance(request, dict):
            server.handle(request)


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "--serve" and all(part.isdigit() for part in arguments[1:]):
        logging.getLogger().addHandler(MessageHandler())
        logging.captureWarnings(True)
        serve(int(arguments[1]), max(1, int(arguments[2])))
        return 0
    if arguments == ["--schemes"]:
        answer_stream, sys.stdout = sys.stdout, sys.stderr
        write_document(answer_stream, {"schemes": live_extractor_schemes()})
        return 0
    say("error", "usage: --serve OWNER_PID THREADS, or --schemes")
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Exception as error:
        say("debug", traceback.format_exc())
        say("error", f"Extractor bridge failed: {error!r}")
        sys.exit(1)
