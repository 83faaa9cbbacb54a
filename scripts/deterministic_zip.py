#!/usr/bin/env python3
"""Writes a zip whose bytes depend on nothing but the files' contents and one given time.

    deterministic_zip.py OUT.zip EPOCH FOLDER

Every regular file directly in FOLDER becomes an entry, in the byte order of the names; each
entry gets the time EPOCH (seconds since 1970, UTC; the zip format keeps local date and time
without a zone, to two seconds, from 1980 on), the mode 0644 and deflate compression at level 9.
No folder entries, no extra fields, no comment.
"""
import os
import sys
import time
import zipfile


def zip_time(epoch):
    t = time.gmtime(max(epoch, 315532800))  # the format starts at 1980-01-01
    return (t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec - t.tm_sec % 2)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    out, epoch, folder = argv[1], int(argv[2]), argv[3]
    names = sorted((n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n))),
                   key=os.fsencode)
    stamp = zip_time(epoch)
    with zipfile.ZipFile(out, "w") as archive:
        for name in names:
            info = zipfile.ZipInfo(name, stamp)
            info.create_system = 3  # the mode below is a POSIX one
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv)
