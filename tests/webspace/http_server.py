#!/usr/bin/env python3
"""A web server for the tests of what readers get after an upload, on 127.0.0.1.

The first part of the path chooses the answer; the rest names a file of --ordner:
  /utf8/...    the file, "text/html; charset=UTF-8"
  /latin1/...  the file, "text/html; charset=ISO-8859-1"
  /ohne/...    the file, "text/html" (no charset)
  /weiter/...  301 to the same file under /utf8/
  /kreis/...   302 to itself (a redirect loop)
  anything else, or a missing file: 404
Every request's line and headers are appended to --protokoll.
"""
import argparse
import http.server
import os
import sys

ARTEN = {"utf8": "text/html; charset=UTF-8", "latin1": "text/html; charset=ISO-8859-1",
         "ohne": "text/html"}


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--port", type=int, required=True)
    argumente.add_argument("--ordner", required=True)
    argumente.add_argument("--protokoll", required=True)
    a = argumente.parse_args()

    class Antwort(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            with open(a.protokoll, "a", encoding="utf-8") as protokoll:
                protokoll.write(self.requestline + "\n" + str(self.headers) + "\n")
            art, _, rest = self.path.lstrip("/").partition("/")
            if art == "kreis":
                self.Umleiten(302, self.path)
            elif art == "weiter":
                self.Umleiten(301, "/utf8/" + rest)
            elif art in ARTEN and ".." not in rest and os.path.isfile(os.path.join(a.ordner, rest)):
                with open(os.path.join(a.ordner, rest), "rb") as datei:
                    inhalt = datei.read()
                self.send_response(200)
                self.send_header("Content-Type", ARTEN[art])
                self.send_header("Content-Length", str(len(inhalt)))
                self.end_headers()
                self.wfile.write(inhalt)
            else:
                self.send_error(404)

        def Umleiten(self, status, ziel):
            self.send_response(status)
            self.send_header("Location", ziel)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), Antwort)
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
