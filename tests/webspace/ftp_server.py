#!/usr/bin/python3
"""FTP server for the upload tests: one user with a password, rooted in a folder, on
127.0.0.1; with --zertifikat explicit TLS (AUTH TLS) is required for login and data.
Runs as any user; ended by its process id."""
import argparse
import logging

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

teile = argparse.ArgumentParser()
teile.add_argument("--port", type=int, required=True)
teile.add_argument("--ordner", required=True)
teile.add_argument("--benutzer", required=True)
teile.add_argument("--passwort", required=True)
teile.add_argument("--zertifikat")
teile.add_argument("--schluessel")
teile.add_argument("--voll-nach", type=int, default=-1,
                   help="after this many stored files every further upload is refused")
teile.add_argument("--verbindungen", type=int, default=0,
                   help="at most this many connections from one address (421 beyond)")
teile.add_argument("--voll-antwort", default="552 Kein Platz mehr auf dem Server.",
                   help="the refusal: 552, or vsftpd's 452 and 451 for a full disk")
argumente = teile.parse_args()


class Datenkanal(TLS_DTPHandler):
    """curl begins TLS on the data connection as soon as it is connected, before the
    transfer command; pyftpdlib would take that early handshake for a closed
    connection. The handshake is let through, and the channel then waits."""

    def readable(self):
        if not self.receive and not self._initialized:
            return self._ssl_accepting
        return super().readable()


logging.basicConfig(level=logging.WARNING)
berechtigung = DummyAuthorizer()
berechtigung.add_user(argumente.benutzer, argumente.passwort, argumente.ordner, perm="elradfmwMT")
if argumente.zertifikat:
    from OpenSSL import SSL
    handler = TLS_FTPHandler
    kontext = SSL.Context(SSL.TLS_SERVER_METHOD)
    kontext.use_certificate_chain_file(argumente.zertifikat)
    kontext.use_privatekey_file(argumente.schluessel)
    handler.ssl_context = kontext
    handler.dtp_handler = Datenkanal
    handler.tls_control_required = True
    handler.tls_data_required = True
else:
    handler = FTPHandler
if argumente.voll_nach >= 0:
    class Voll(handler):
        """A server whose space runs out: after the given number of stored files each
        STOR is answered with --voll-antwort (552; vsftpd says 452 or, when the disk
        fills during the transfer, 451), as a full disk or quota is."""
        gespeichert = 0

        def ftp_STOR(self, datei, mode="w"):
            if Voll.gespeichert >= argumente.voll_nach:
                self.respond(argumente.voll_antwort)
                return
            Voll.gespeichert += 1
            return super().ftp_STOR(datei, mode)

    handler = Voll
handler.authorizer = berechtigung
handler.max_cons_per_ip = argumente.verbindungen
handler.passive_ports = None
server = FTPServer(("127.0.0.1", argumente.port), handler)
server.serve_forever()
