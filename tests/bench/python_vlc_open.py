#!/usr/bin/python3
"""Open to playing with Debian's python3-vlc, for tests/bench/run.sh.

    /usr/bin/python3 python_vlc_open.py FILE -- OPTIONS...

Prints "open_ns N": from just before vlc.Instance(OPTIONS) to the main thread
seeing MediaPlayerPlaying (the same steps and the same span as plain_player.c's
"open": an instance, a media player with the event attached, a media from the
path, play). The module is imported, and libVLC loaded, before the clock starts.
"""
import sys
import threading
import time

import vlc


def main():
    dashes = sys.argv.index("--") if "--" in sys.argv else len(sys.argv)
    if dashes != 2:
        sys.exit("usage: python_vlc_open.py FILE -- OPTIONS...")
    path, options = sys.argv[1], sys.argv[dashes + 1:]
    playing = threading.Event()

    start = time.monotonic_ns()
    instance = vlc.Instance(options)
    player = instance.media_player_new()
    player.event_manager().event_attach(vlc.EventType.MediaPlayerPlaying, lambda event: playing.set())
    media = instance.media_new_path(path)
    player.set_media(media)
    player.play()
    seen = playing.wait(10)
    end = time.monotonic_ns()

    player.stop()
    player.release()
    media.release()
    instance.release()
    if not seen:
        sys.exit("no Playing event")
    print("open_ns %d" % (end - start))


if __name__ == "__main__":
    main()
