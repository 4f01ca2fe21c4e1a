#!/usr/bin/python3
"""A TCP proxy on 127.0.0.1 that delays each direction by a fixed time, as a long line does
(10 ms each way: a round trip of 20 ms), without limiting the bandwidth: every piece read
is written on after the delay, in order.

verzoegerung.py --port P --ziel-port Z [--ms 10] [--bereit DATEI]
Forwards connections to 127.0.0.1:P to 127.0.0.1:Z; with --bereit it writes the file once
it listens. Ended by its process id."""
import argparse
import asyncio
import time


async def Pumpen(leser, schreiber, verzoegerung):
    schlange = asyncio.Queue()

    async def Lesen():
        while True:
            stueck = await leser.read(65536)
            await schlange.put((time.monotonic() + verzoegerung, stueck))
            if not stueck:
                return

    async def Schreiben():
        while True:
            wann, stueck = await schlange.get()
            warten = wann - time.monotonic()
            if warten > 0:
                await asyncio.sleep(warten)
            if not stueck:
                try:
                    schreiber.write_eof()
                except (OSError, RuntimeError):
                    pass
                return
            schreiber.write(stueck)
            await schreiber.drain()

    try:
        await asyncio.gather(Lesen(), Schreiben())
    except (ConnectionError, OSError):
        pass
    finally:
        schreiber.close()


async def main():
    teile = argparse.ArgumentParser()
    teile.add_argument("--port", type=int, required=True)
    teile.add_argument("--ziel-port", type=int, required=True)
    teile.add_argument("--ms", type=float, default=10)
    teile.add_argument("--bereit")
    a = teile.parse_args()
    verzoegerung = a.ms / 1000

    async def Verbindung(leser, schreiber):
        try:
            zleser, zschreiber = await asyncio.open_connection("127.0.0.1", a.ziel_port)
        except OSError:
            schreiber.close()
            return
        for s in (schreiber, zschreiber):
            sock = s.get_extra_info("socket")
            if sock is not None:
                import socket
                sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        await asyncio.gather(Pumpen(leser, zschreiber, verzoegerung),
                             Pumpen(zleser, schreiber, verzoegerung))

    server = await asyncio.start_server(Verbindung, "127.0.0.1", a.port)
    if a.bereit:
        with open(a.bereit, "w"):
            pass
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main())
