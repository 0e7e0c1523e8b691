#!/usr/bin/env python3
"""Writes the settings fuzzer's seeds into corpus/: stores as the game
writes them (the same table, WAL mode), a bigger one over several pages, one
with the -wal a killed writer left (after the line "--wal--"), and cut and
spoiled copies of them (of the file only, beside its -wal, too)."""
import os
import signal
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID"
WAL_MARK = b"\n--wal--\n"


def store(path, rows):
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute(TABLE)
    db.executemany("INSERT INTO settings VALUES (?, ?)", rows)
    db.commit()
    db.close()  # the last connection folds the -wal in
    return open(path, "rb").read()


def killed_writer(path, rows):
    """The -wal a writer leaves when it is killed after its commit."""
    pid = os.fork()
    if pid == 0:
        db = sqlite3.connect(path)
        db.execute("PRAGMA synchronous=FULL")
        db.executemany("INSERT OR REPLACE INTO settings VALUES (?, ?)", rows)
        db.commit()
        os.kill(os.getpid(), signal.SIGKILL)
    os.waitpid(pid, 0)
    return open(path, "rb").read(), open(path + "-wal", "rb").read()


def main():
    game = [("gold", 777), ("isExist0.82", 1), ("lv1sn", 3), ("lv2sn", 2), ("undoprop", 5), ("max_live", 6),
            ("language", -1), ("lastHeartTime", 1700000000), ("booster_num_0", 4)]
    many = game + [("level_key_%04d" % i, i * 7) for i in range(300)]
    seeds = {}
    with tempfile.TemporaryDirectory() as work:
        small = store(os.path.join(work, "small.db"), game)
        big = store(os.path.join(work, "big.db"), many)
        store(os.path.join(work, "wal.db"), game)
        db, wal = killed_writer(os.path.join(work, "wal.db"), [("gold", 901), ("lv3sn", 1)])
    seeds["small"] = small
    seeds["big"] = big
    seeds["small_with_wal"] = db + WAL_MARK + wal
    seeds["emptied_with_wal"] = WAL_MARK + wal
    seeds["without_header_with_wal"] = bytes(100) + db[100:] + WAL_MARK + wal
    seeds["big_half"] = big[: len(big) // 2]
    seeds["big_without_header"] = bytes(100) + big[100:]
    seeds["big_root_zeroed"] = big[:4096] + bytes(4096) + big[8192:]
    seeds["header_only"] = small[:100]
    seeds["empty"] = b""
    out = os.path.join(HERE, "corpus")
    os.makedirs(out, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
