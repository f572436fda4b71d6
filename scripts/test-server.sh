#!/usr/bin/env bash
# The database and import tests once more, against a Firebird server: a
# private server started for this run only (its own folder, its own security
# database with a password made for the run, listening on 127.0.0.1 only, on
# port ZQM_TEST_SERVER_PORT, default 3051), stopped again at the end. Then
# bench_import against it. Run after scripts/test.sh (it needs the build).
#
#   scripts/test-server.sh                # the tests and the benchmark
#   scripts/test-server.sh COMMAND ...    # COMMAND instead, with the server's
#                                         # ZQM_TEST_SERVER* variables set
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
bin="$BUILD_DIR/bin"
port=${ZQM_TEST_SERVER_PORT:-3051}
server=/usr/sbin/firebird
fblib=$(ls -d /usr/lib/*/firebird/3.0 2>/dev/null | head -n 1)
secsql=/usr/share/firebird/3.0/security.sql
for need in "$server" "$fblib/plugins" "$secsql"; do
    if [ ! -e "$need" ]; then
        echo "test-server: $need is missing (Debian package firebird3.0-server)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
pid=""
stop_server() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$pid" 2>/dev/null; then
            echo "test-server: the server did not stop, killing it" >&2
            kill -KILL "$pid" 2>/dev/null || true
        fi
    fi
    pid=""
}
cleanup() {
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server's root folder: the installed engine's files, and our own
# configuration and security database.
root="$work/root"
mkdir -p "$root" "$work/lock" "$work/tmp" "$work/data"
for f in plugins intl UDF lib firebird.msg; do
    [ -e "$fblib/$f" ] && ln -s "$fblib/$f" "$root/$f"
done
cp "$fblib/plugins.conf" "$root/plugins.conf" 2>/dev/null || : >"$root/plugins.conf"
cat >"$root/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
ServerMode = Super
AuthServer = Srp
AuthClient = Srp
UserManager = Srp
WireCrypt = Enabled
CONF
cat >"$root/databases.conf" <<CONF
security.db = $root/security3.fdb
CONF
password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
admin_password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
user=ZQMTEST
export FIREBIRD="$root" FIREBIRD_LOCK="$work/lock" FIREBIRD_TMP="$work/tmp"
# The security database, made as the package makes its own, with a test
# user who may create databases, and an administrator with a password of
# this run (never the documented default).
echo "create database '$root/security3.fdb';" | isql-fb -q
isql-fb -q -user SYSDBA -i "$secsql" "$root/security3.fdb"
isql-fb -q -user SYSDBA "$root/security3.fdb" <<SQL
create or alter user SYSDBA password '$admin_password' using plugin Srp;
create or alter user $user password '$password' using plugin Srp;
grant create database to user $user;
commit;
SQL
setsid "$server" -p "$port" </dev/null >"$work/server.log" 2>&1 &
pid=$!
unset FIREBIRD FIREBIRD_TMP
export FIREBIRD_LOCK="$work/client-lock"
mkdir -p "$FIREBIRD_LOCK"
for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/server.log" >&2; echo "test-server: the server did not start" >&2; exit 1; }
    sleep 0.1
done
echo "test-server: Firebird server $("$server" -z 2>/dev/null | head -n 1) on 127.0.0.1:$port (pid $pid)"

# The template every test database is copied from: made on the server by the
# script a user runs.
ISC_PASSWORD="$password" bash scripts/server-schema.sh --host 127.0.0.1 --port "$port" \
    --user "$user" --database "$work/data/template.fdb"

export ZQM_TEST_SERVER="127.0.0.1/$port" ZQM_TEST_SERVER_USER="$user"
export ZQM_TEST_SERVER_PASSWORD="$password" ZQM_TEST_SERVER_TEMPLATE="$work/data/template.fdb"
export QT_QPA_PLATFORM=offscreen

if [ $# -gt 0 ]; then
    ZQM_TEST_SERVER_ADMIN_PASSWORD="$admin_password" "$@"
    exit $?
fi

# A local database with data, copied to the server once.
(
    local_copy="$work/local/ZQMBASE.fb"
    mkdir -p "$work/local"
    cp "$BUILD_DIR/bin/ZQMBASE.fb" "$local_copy"
    chmod u+w "$local_copy"
    ISC_USER=SYSDBA ISC_PASSWORD=plovhrund FIREBIRD_LOCK="$work/local" isql-fb -q -b "$local_copy" <<'SQL'
execute procedure P_UPDATEOBIEKT_TEMP(20, 1, 'Local');
execute procedure P_UPDATEGATUNEK(1, 1, 'Wheat');
execute procedure P_WYNIKI_UI(1, '2024-05-01 08:00', 14.5, 20, 1, 75, 1, '', 0, 0);
commit;
SQL
    ISC_PASSWORD="$password" bash scripts/server-schema.sh --host 127.0.0.1 --port "$port" \
        --user "$user" --database "$work/data/copied.fdb" --copy-from "$local_copy"
    got=$(ISC_USER="$user" ISC_PASSWORD="$password" isql-fb -q -b "127.0.0.1/$port:$work/data/copied.fdb" <<'SQL' | tr -dc 0-9
SET LIST ON;
select count(*) from WYNIKI W join GATUNKI G on G.IDG = W.IDOB join OBIEKTY O on O.IDOB = G.IDOB where O.NAZWA_DEV = 'Local' and W.REZI1 = 1 and (select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'UX_WYNIKI_SAME') = 1;
SQL
)
    if [ "$got" != 1 ]; then
        echo "test-server: the copied database does not hold the local measurement ($got)" >&2
        exit 1
    fi
    echo "test-server: local database copied to the server with its data"
)

# The tests of the embedded engine, through the server. Left out: those
# about the local file itself (its permissions, locks, damage, the embedded
# engine), which a server does not have.
embedded_only='Connection.UsesTheEmbeddedEngine:OpenFailure*:Connection.ProgramPath*'
"$bin/test_db" --gtest_filter="-$embedded_only"
"$bin/import_run_tests" --gtest_filter='-ImportTest.MissingDatabaseFileIsReportedNotCrashed'
"$bin/browse_view_tests"
"$bin/test_server"

echo "test-server: bench_import against the server"
"$bin/bench_import"
