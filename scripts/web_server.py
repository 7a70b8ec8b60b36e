#!/usr/bin/python3
"""Serves the web build's page on the loopback address: python3 scripts/web_server.py [PORT]

Only the page's own files in build-web/ are served (index.html, platformer.js, platformer.wasm,
platformer.data); the libraries' sources and build files beside them are not.
"""

import functools
import http.server
import sys
from pathlib import Path

SITE = Path(__file__).resolve().parents[1] / "build-web"
PAGE_FILES = {"/index.html", "/platformer.js", "/platformer.wasm", "/platformer.data"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/":
            path = "/index.html"
        if path not in PAGE_FILES:
            self.send_error(404)
            return
        self.path = path
        super().do_GET()

    def log_message(self, *args):
        pass


def serve(port):
    handler = functools.partial(PageHandler, directory=str(SITE))
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


if __name__ == "__main__":
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8080
    server = serve(port)
    print(f"Serving the game on http://127.0.0.1:{port}/ (Ctrl-C stops)")
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
