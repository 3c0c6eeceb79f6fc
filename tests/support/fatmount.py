"""A mount that stops answering, for the tests that hang a file system under the real program:
an empty FAT image mounted through FUSE (fusefat), whose daemon is paused with SIGSTOP. The
caller checks first that it may mount (realprogram.need_fuse_mount)."""

import os
import signal
import subprocess
import time

import realprogram as rp


def empty_fat_image():
    """An empty FAT12 file system of 1.44 MB."""
    image = bytearray(1474560)

    def put16(at, value):
        image[at:at + 2] = value.to_bytes(2, "little")

    image[0:11] = b"\xeb\x3c\x90MSWIN4.1"
    put16(11, 512)   # bytes per sector
    image[13] = 1    # sectors per cluster
    put16(14, 1)     # reserved sectors
    image[16] = 2    # tables
    put16(17, 224)   # root folder entries
    put16(19, 2880)  # sectors
    image[21] = 0xf0
    put16(22, 9)     # sectors per table
    put16(24, 18)    # sectors per track
    put16(26, 2)     # heads
    image[38] = 0x29
    image[43:62] = b"NO NAME    FAT12   "
    image[510:512] = b"\x55\xaa"
    for table in range(2):
        at = 512 * (1 + 9 * table)
        image[at:at + 3] = b"\xf0\xff\xff"
    return bytes(image)


def daemon_of(image):
    """The process id of the fusefat that serves the image."""
    found = rp.processes_of(b"fusefat", lambda a: a == os.fsencode(image))
    return found[0] if found else None


def mount(image, folder):
    """Writes an empty FAT image to `image`, makes `folder` and mounts the image there; returns
    the process id of the daemon that serves it. Skips when fusefat cannot mount here."""
    with open(image, "wb") as f:
        f.write(empty_fat_image())
    os.mkdir(folder)
    result = subprocess.run(["fusefat", "-o", "rw+", image, folder], capture_output=True,
                            text=True, timeout=30)
    if result.returncode != 0:
        rp.skip("fusefat cannot mount here: " + result.stderr.strip())
    daemon = daemon_of(image)
    if daemon is None:
        unmount(folder)
        raise AssertionError("fusefat's process was not found")
    return daemon


def hang(daemon):
    """Waits past the kernel's cache of names and attributes, then pauses the daemon: every
    look-up in the mount now reaches it and gets no answer."""
    time.sleep(2)
    os.kill(daemon, signal.SIGSTOP)


def unmount(folder):
    """Unmounts once the processes that used the mount have let go; lazily when they do not."""
    for _ in range(20):
        if subprocess.run(["fusermount", "-u", folder], capture_output=True,
                          timeout=30).returncode == 0:
            return
        time.sleep(0.5)
    subprocess.run(["fusermount", "-u", "-z", folder], timeout=30)
