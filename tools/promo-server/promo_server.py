#!/usr/bin/env python3
"""A promotion server for Tablora on 127.0.0.1: the five feeds and
the pictures they name, served from a folder, plus faults on demand for the
tests.

    python3 tools/promo-server/promo_server.py [--port 8460] [--root DIR] [--control]

Without --root it serves the sample promotion set next to this file
(sample/). Files are found by the request's path (the query is ignored), so
the feed "/ad/get_ad_config.php?package=32&lang=en" is the file
ad/get_ad_config.php. In feed files (.php, .txt) the text "{base}" stands for
the server's own address ("http://127.0.0.1:PORT"), so the picture URLs of a
feed point back at the server whatever its port. The first line on standard
output is "promo-server: listening on http://127.0.0.1:PORT" (--port 0 picks
a free port). Only the standard library is used.

With --control the tests steer it through /_control/ (never a feed path):

    /_control/reset                          forget the overrides and the log
    /_control/log                            the requests so far, one "path?query" a line
    /_control/fault?path=P&fault=F[&seconds=S]
                                             answer P with a fault (below)
    /_control/body?path=P   (POST)           answer P with 200 and the posted bytes
    /_control/picture?path=P&w=W&h=H         answer P with a W x H PNG made here

Faults: 404, 500 (each with a body that would parse as a feed), close (the
connection is closed without an answer), stall (the request is read and never
answered for S seconds, default 30), stall-body (headers and half a body, then
silence), short (a Content-Length larger than the body that follows), oversize
(a 9 MiB body, past the client's 8 MiB cap), redirect-file / redirect-ftp (a
302 to file:///etc/passwd or ftp://127.0.0.1/x.png), garbage (random bytes),
not-picture (text served as image/png), cut-picture (half of a PNG, complete
as a transfer), big-picture (a PNG of more than 4 MiB), wide-picture (a PNG
5000 pixels wide).
"""

import argparse
import http.server
import os
import random
import struct
import sys
import threading
import urllib.parse
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

TYPES = {
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".jpeg": "image/jpeg",
    ".php": "text/plain; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}
FEED_SUFFIXES = (".php", ".txt")
FAULTS = ("404", "500", "close", "stall", "stall-body", "short", "oversize", "redirect-file", "redirect-ftp",
          "garbage", "not-picture", "cut-picture", "big-picture", "wide-picture")
# What an error page carries: a body that would fill every feed if parsed.
ERROR_BODY = b"header*E0*err.png*http://e/x*v*w*E1*e1.png*http://e/y*v*w*"


def png(width, height, noise=False, seed=1):
    """A PNG of width x height RGB pixels: a colour ramp, or incompressible noise."""
    if noise:
        rows = random.Random(seed).randbytes(height * (width * 3 + 1))
        raw = bytearray(rows)
        for y in range(height):
            raw[y * (width * 3 + 1)] = 0  # filter byte: none
        data = zlib.compress(bytes(raw), 0)
    else:
        raw = bytearray()
        for y in range(height):
            raw.append(0)
            for x in range(width):
                raw += bytes((x * 255 // max(width - 1, 1), y * 255 // max(height - 1, 1), 128))
        data = zlib.compress(bytes(raw), 9)

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.overrides = {}  # path -> ("fault", name, seconds) | ("body", bytes, type)
        self.log = []
        self.stopping = threading.Event()
        self.cache = {}

    def generated(self, key, make):
        with self.lock:
            if key not in self.cache:
                self.cache[key] = make()
            return self.cache[key]


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "promo-server/1"
    protocol_version = "HTTP/1.0"

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            sys.stderr.write("promo-server: %s\n" % (fmt % args))

    # -- answers -----------------------------------------------------------

    def send_bytes(self, status, body, kind="application/octet-stream", length=None, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.send_header("Connection", "close")
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        try:
            self.wfile.write(body)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def wait(self, seconds):
        self.server.state.stopping.wait(seconds)

    def serve_fault(self, fault, seconds, path):
        state = self.server.state
        if fault in ("404", "500"):
            self.send_bytes(int(fault), ERROR_BODY, "text/plain")
        elif fault == "close":
            self.close_connection = True
        elif fault == "stall":
            self.wait(seconds)
            self.close_connection = True
        elif fault == "stall-body":
            body = ERROR_BODY * 4
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.wait(seconds)
            self.close_connection = True
        elif fault == "short":
            body = self.normal_body(path) or png(32, 32)
            self.send_bytes(200, body, self.type_of(path), length=len(body) * 2)
            self.close_connection = True
        elif fault == "oversize":
            size = 9 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Type", self.type_of(path))
            self.send_header("Content-Length", str(size))
            self.end_headers()
            block = b"x*" * 32768
            try:
                for _ in range(size // len(block)):
                    self.wfile.write(block)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
        elif fault == "redirect-file":
            self.send_bytes(302, b"", headers=[("Location", "file:///etc/passwd")])
        elif fault == "redirect-ftp":
            self.send_bytes(302, b"", headers=[("Location", "ftp://127.0.0.1/x.png")])
        elif fault == "garbage":
            body = random.Random(7).randbytes(4096) + b"*a*b*c*d*e*f*g*h*i*j*"
            self.send_bytes(200, body, self.type_of(path))
        elif fault == "not-picture":
            self.send_bytes(200, b"this is not a picture\n" * 20, "image/png")
        elif fault == "cut-picture":
            whole = state.generated("cut", lambda: png(64, 64))
            self.send_bytes(200, whole[: len(whole) // 2], "image/png")
        elif fault == "big-picture":
            self.send_bytes(200, state.generated("big", lambda: png(1200, 1200, noise=True)), "image/png")
        elif fault == "wide-picture":
            self.send_bytes(200, state.generated("wide", lambda: png(5000, 4)), "image/png")

    def type_of(self, path):
        return TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")

    def file_for(self, path):
        """The file under the root for a request path, or None."""
        relative = urllib.parse.unquote(path).lstrip("/")
        parts = relative.split("/")
        if not relative or "\0" in relative or any(p in ("", ".", "..") for p in parts):
            return None
        full = os.path.join(self.server.root, *parts)
        return full if os.path.isfile(full) else None

    def normal_body(self, path):
        full = self.file_for(path)
        if not full:
            return None
        with open(full, "rb") as f:
            body = f.read()
        if full.endswith(FEED_SUFFIXES):
            body = body.replace(b"{base}", self.server.base.encode())
        return body

    # -- requests ----------------------------------------------------------

    def do_POST(self):
        path, _, query = self.path.partition("?")
        if not (self.server.control and path == "/_control/body"):
            self.send_bytes(405, b"GET only\n", "text/plain")
            return
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        target = urllib.parse.parse_qs(query).get("path", [""])[0]
        with self.server.state.lock:
            self.server.state.overrides[target] = ("body", body, self.headers.get("Content-Type") or "")
        self.send_bytes(200, b"ok\n", "text/plain")

    def do_GET(self):
        path, _, query = self.path.partition("?")
        state = self.server.state
        if self.server.control and path.startswith("/_control/"):
            self.control(path, urllib.parse.parse_qs(query))
            return
        with state.lock:
            state.log.append(self.path)
            override = state.overrides.get(path)
        if override and override[0] == "fault":
            self.serve_fault(override[1], override[2], path)
            return
        if override and override[0] == "body":
            self.send_bytes(200, override[1], override[2] or self.type_of(path))
            return
        body = self.normal_body(path)
        if body is None:
            self.send_bytes(404, b"not found\n", "text/plain")
        else:
            self.send_bytes(200, body, self.type_of(path))

    def control(self, path, args):
        state = self.server.state
        target = args.get("path", [""])[0]
        if path == "/_control/reset":
            with state.lock:
                state.overrides.clear()
                state.log.clear()
        elif path == "/_control/log":
            with state.lock:
                text = "".join(line + "\n" for line in state.log)
            self.send_bytes(200, text.encode(), "text/plain")
            return
        elif path == "/_control/fault":
            fault = args.get("fault", [""])[0]
            if fault not in FAULTS:
                self.send_bytes(400, b"unknown fault\n", "text/plain")
                return
            seconds = float(args.get("seconds", ["30"])[0])
            with state.lock:
                state.overrides[target] = ("fault", fault, seconds)
        elif path == "/_control/picture":
            width = int(args.get("w", ["16"])[0])
            height = int(args.get("h", ["16"])[0])
            with state.lock:
                state.overrides[target] = ("body", png(width, height), "image/png")
        else:
            self.send_bytes(404, b"unknown control\n", "text/plain")
            return
        self.send_bytes(200, b"ok\n", "text/plain")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A client that went away mid-answer (closed, or killed) is no error of the server.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8460, help="port (0: a free one; default 8460)")
    parser.add_argument("--root", default=os.path.join(HERE, "sample"), help="folder served (default: sample/)")
    parser.add_argument("--control", action="store_true", help="accept /_control/ requests (tests)")
    parser.add_argument("--quiet", action="store_true", help="no request log on standard error")
    args = parser.parse_args()

    server = Server((args.host, args.port), Handler)
    server.root = os.path.abspath(args.root)
    server.control = args.control
    server.quiet = args.quiet
    server.state = State()
    host = args.host if ":" not in args.host else "[%s]" % args.host
    server.base = "http://%s:%d" % (host, server.server_address[1])
    print("promo-server: listening on %s" % server.base, flush=True)
    try:
        server.serve_forever(poll_interval=0.1)
    except KeyboardInterrupt:
        pass
    finally:
        server.state.stopping.set()
        server.server_close()


if __name__ == "__main__":
    main()
