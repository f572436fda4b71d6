#!/usr/bin/env bash
# Puts the program's measurement database on a Firebird server, once.
#
#   scripts/server-schema.sh --host HOST [--port 3050] --user USER --database PATH
#                            [--copy-from ZQMBASE.fb] [--schema schema.sql]
#
# PATH is the database file as the server sees it (a path on the server, or an
# alias from its databases.conf). Without --copy-from an empty database is
# created there from the build's schema.sql (the same script the build makes
# the delivered ZQMBASE.fb from). With --copy-from the given local database
# file, data and all, is copied there with gbak (backup, then restore on the
# server); close the program on that computer first, the local file is only
# read. Either way USER becomes the database's owner: let every computer log
# in as USER. The password is taken from ISC_PASSWORD or asked for; the
# documented default "masterkey" is refused. An existing database at PATH is
# never overwritten.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
host="" port=3050 user="" database="" copy_from="" schema="$here/../src/db/schema.sql"
while [ $# -gt 0 ]; do
    case "$1" in
        --host) host="$2"; shift 2 ;;
        --port) port="$2"; shift 2 ;;
        --user) user="$2"; shift 2 ;;
        --database) database="$2"; shift 2 ;;
        --copy-from) copy_from="$2"; shift 2 ;;
        --schema) schema="$2"; shift 2 ;;
        -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
        *) echo "server-schema: unknown argument $1" >&2; exit 2 ;;
    esac
done
if [ -z "$host" ] || [ -z "$user" ] || [ -z "$database" ]; then
    echo "server-schema: --host, --user and --database are needed (see --help)" >&2
    exit 2
fi
password="${ISC_PASSWORD:-}"
if [ -z "$password" ]; then
    read -r -s -p "Password of $user on $host: " password
    echo
fi
lower="$(printf '%s' "$password" | tr '[:upper:]' '[:lower:]')"
if [ "$lower" = masterkey ] || [ "$lower" = masterke ]; then
    echo "server-schema: refusing Firebird's documented default password; give the user a password of its own" >&2
    exit 2
fi
isql=$(command -v isql-fb || command -v isql || true)
gbak=$(command -v gbak || true)
[ -n "$isql" ] || { echo "server-schema: isql-fb not found (Debian: firebird3.0-utils)" >&2; exit 2; }
target="$host/$port:$database"
# The login goes to the tools through their environment, not the command line.
export ISC_USER="$user" ISC_PASSWORD="$password"

# The uniqueness section of schema.sql, for a database copied from a file
# made before it existed.
add_uniqueness() {
    local present
    present=$("$isql" -q -b "$target" <<'SQL' | tr -dc 0-9
SET LIST ON;
SELECT COUNT(*) AS N FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UX_WYNIKI_SAME';
SQL
)
    if [ "$present" = "0" ]; then
        { echo "SET AUTODDL ON;"; sed -n '/UNIQUENESS BEGIN/,/UNIQUENESS END/p' "$schema"; } |
            "$isql" -q -b "$target"
        echo "server-schema: added the uniqueness indexes to the copied database"
    fi
}

if [ -n "$copy_from" ]; then
    [ -n "$gbak" ] || { echo "server-schema: gbak not found (Debian: firebird3.0-utils)" >&2; exit 2; }
    [ -f "$copy_from" ] || { echo "server-schema: no file $copy_from" >&2; exit 2; }
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # The local file is read through the embedded engine with the program's
    # own login; its lock files go to a private folder.
    mkdir -p "$tmp/lock"
    FIREBIRD_LOCK="$tmp/lock" ISC_USER=SYSDBA ISC_PASSWORD=plovhrund \
        "$gbak" -b "$copy_from" "$tmp/copy.fbk"
    "$gbak" -c "$tmp/copy.fbk" "$target"
    add_uniqueness
    echo "server-schema: copied $copy_from to $target"
else
    [ -f "$schema" ] || { echo "server-schema: no schema file $schema" >&2; exit 2; }
    "$isql" -q -b -ch UTF8 <<SQL
SET SQL DIALECT 3;
CREATE DATABASE '$target' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;
INPUT '$schema';
SQL
    echo "server-schema: created $target from $schema"
fi
