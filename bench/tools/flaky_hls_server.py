#!/usr/bin/env python3
"""A live HLS server on 127.0.0.1 for the healing benchmark: a rolling playlist of 2 s segments
(the .ts files of a folder, in a cycle) that is down for DOWN seconds every PERIOD seconds. Down
means gone: the listening socket is closed and every open connection is cut, as when a server is
restarted. The first period lasts FIRST_UP seconds longer, while the players start. Prints one line
per change: "up MS" or "down MS" (milliseconds since the epoch, as the program's log counts time),
flushed, so that the benchmark can match recoveries to returns.

Usage: flaky_hls_server.py PORT SEGMENT_DIR PERIOD DOWN FIRST_UP
"""
import http.server
import os
import socketserver
import sys
import threading
import time

SEGMENT_S = 2
WINDOW = 5


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/live.m3u8":
            first = int((time.monotonic() - self.server.started) / SEGMENT_S)
            lines = ["#EXTM3U", "#EXT-X-VERSION:3", f"#EXT-X-TARGETDURATION:{SEGMENT_S}", f"#EXT-X-MEDIA-SEQUENCE:{first}"]
            for k in range(first, first + WINDOW):
                if k > 0 and k % len(self.server.segments) == 0:
                    lines.append("#EXT-X-DISCONTINUITY")
                lines += [f"#EXTINF:{SEGMENT_S}.0,", f"/seg/{self.server.segments[k % len(self.server.segments)]}?n={k}"]
            self.send_body("\n".join(lines).encode() + b"\n", "application/vnd.apple.mpegurl")
        elif path.startswith("/seg/") and os.path.basename(path) in self.server.segments:
            with open(os.path.join(self.server.folder, os.path.basename(path)), "rb") as file:
                self.send_body(file.read(), "video/mp2t")
        else:
            self.send_error(404)

    def send_body(self, body, content_type):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, folder, started):
        super().__init__(("127.0.0.1", port), Handler)
        self.folder = folder
        self.segments = sorted(name for name in os.listdir(folder) if name.endswith(".ts"))
        self.started = started
        self.open_sockets = set()

    def process_request(self, request, client_address):
        self.open_sockets.add(request)
        super().process_request(request, client_address)

    def cut(self):
        self.shutdown()
        self.server_close()
        for sock in list(self.open_sockets):
            try:
                sock.shutdown(2)
                sock.close()
            except OSError:
                pass


def main():
    port, folder, period, down = int(sys.argv[1]), sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
    extra = float(sys.argv[5])
    # The stream's clock runs on while the server is down, as a live source's does.
    started = time.monotonic()
    while True:
        server = Server(port, folder, started)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        print(f"up {int(time.time() * 1000)}", flush=True)
        time.sleep(period - down + extra)
        extra = 0
        server.cut()
        print(f"down {int(time.time() * 1000)}", flush=True)
        time.sleep(down)


if __name__ == "__main__":
    main()
