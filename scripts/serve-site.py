#!/usr/bin/env python3
"""Serves the browser page's web site (build-web/site/) as a web server would.

    scripts/serve-site.py [--bind ADDR] [--port PORT] [--quiet] [ROOT]

ROOT          the folder served (build-web/site/ of this clone unless given);
              nothing outside it is ever answered, a symbolic link leading
              out of it included
--bind ADDR   the address listened on, 127.0.0.1 unless given
--port PORT   the port, 8000 unless given; 0 takes a free one
--quiet       no line for each request

The first line on standard output is the address served, as
"Serving ROOT at http://ADDR:PORT/", printed once the port is open.

Each file goes out compressed when the request accepts it: as the build's
NAME.br or NAME.gz beside it (web/build-page.mjs writes them), and for a
text without them gzipped here, once per version of the file. Every answer
carries its Content-Type, Vary: Accept-Encoding, an ETag and Last-Modified,
and Cache-Control: no-cache, since the site's names stay the same from one
build to the next: the browser keeps each file and asks again with
If-None-Match, which a 304 answers. Python's standard library is all it uses.
"""

import argparse
import email.utils
import gzip
import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}
# Types worth compressing; PNG is compressed already.
COMPRESSIBLE = {".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".txt"}
# Preferred first: brotli is smaller than gzip for the same text.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q > 0)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            key, _, val = p.strip().partition("=")
            if key.strip() == "q":
                try:
                    q = float(val)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name.strip().lower())
    if "*" in codings:
        codings.update(c for c, _ in ENCODINGS)
    return codings


class GzipCache:
    """Gzipped texts made here, one per file and version, the oldest dropped first."""

    def __init__(self, limit=32):
        self.limit = limit
        self.entries = {}
        self.lock = threading.Lock()

    def get(self, path, stat):
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self.lock:
            if key in self.entries:
                return self.entries[key]
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self.lock:
            self.entries = {k: v for k, v in self.entries.items() if k[0] != path}
            while len(self.entries) >= self.limit:
                del self.entries[next(iter(self.entries))]
            self.entries[key] = data
        return data


def resolve(root, url_path):
    """The file under root that a request's path names, or None when it
    names nothing there (.. or a link leading out, a NUL, a backslash)."""
    path = urllib.parse.unquote(url_path, errors="strict")
    if "\0" in path or "\\" in path or not path.startswith("/"):
        return None
    full = os.path.realpath(os.path.join(root, path.lstrip("/")))
    if full != root and os.path.commonpath([root, full]) != root:
        return None
    return full


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def version_string(self):
        return "serve-site.py"

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if not self.server.quiet:
            super().log_message(format, *args)

    def plain(self, status, text="", headers=()):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        for name, val in headers:
            self.send_header(name, val)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def answer(self, body):
        url = urllib.parse.urlsplit(self.path)
        try:
            full = resolve(self.server.root, url.path)
        except UnicodeDecodeError:
            full = None
        if full is None:
            self.plain(404, "Nicht gefunden\n")
            return
        if os.path.isdir(full):
            if not url.path.endswith("/"):
                # Relative names in the page resolve against the folder.
                target = url.path + "/" + ("?" + url.query if url.query else "")
                self.plain(301, "", [("Location", target)])
                return
            full = os.path.join(full, "index.html")
        if not os.path.isfile(full):
            self.plain(404, "Nicht gefunden\n")
            return
        self.send_file(full, body)

    def send_file(self, full, body):
        ext = os.path.splitext(full)[1].lower()
        stat = os.stat(full)
        encoding, data, source = "identity", None, full
        if ext in COMPRESSIBLE:
            codings = accepted(self.headers.get("Accept-Encoding"))
            for name, suffix in ENCODINGS:
                variant = full + suffix
                if name in codings and os.path.isfile(variant) and os.stat(variant).st_mtime_ns >= stat.st_mtime_ns:
                    encoding, source = name, variant
                    break
            else:
                if "gzip" in codings:
                    encoding, data = "gzip", self.server.gzipped.get(full, stat)
        if data is None:
            with open(source, "rb") as f:
                data = f.read()
        # One tag for each version of the file and each coding of it.
        etag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, encoding)
        headers = [
            ("Content-Type", TYPES.get(ext, "application/octet-stream")),
            ("Cache-Control", "no-cache"),
            ("ETag", etag),
            ("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True)),
            ("X-Content-Type-Options", "nosniff"),
        ]
        if ext in COMPRESSIBLE:
            headers.append(("Vary", "Accept-Encoding"))
        if encoding != "identity":
            headers.append(("Content-Encoding", encoding))
        if self.not_modified(etag, stat):
            self.send_response(304)
            for name, val in headers:
                if name not in ("Content-Type",):
                    self.send_header(name, val)
            self.end_headers()
            return
        self.send_response(200)
        for name, val in headers:
            self.send_header(name, val)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)

    def not_modified(self, etag, stat):
        match = self.headers.get("If-None-Match")
        if match is not None:
            tags = [t.strip() for t in match.split(",")]
            return "*" in tags or etag in tags or ("W/" + etag) in tags
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                when = email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
            return int(stat.st_mtime) <= when
        return False


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, root, quiet):
        self.root = root
        self.quiet = quiet
        self.gzipped = GzipCache()
        super().__init__(address, Handler)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Serves the page's web site, compressed.")
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", "build-web", "site"))
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    if not os.path.isfile(os.path.join(root, "index.html")):
        print(f"serve-site: {root} holds no index.html (scripts/web.sh builds the site)", file=sys.stderr)
        return 1
    server = Server((args.bind, args.port), root, args.quiet)
    host, port = server.server_address[:2]
    print(f"Serving {root} at http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
