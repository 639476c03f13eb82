#!/usr/bin/env bash
# Runs a command beside a TLS server on 127.0.0.1 (TlsServer.py) with a
# certificate for 127.0.0.1 made for this run: the command finds the port in
# QUORBEL_TLS_PORT and the certificate to trust in QUORBEL_TLS_CA.
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
python3 "$here/TlsServer.py" "$work/cert.pem" "$work/key.pem" >"$work/port" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/port" ] && break
  sleep 0.05
done
QUORBEL_TLS_PORT=$(head -n 1 "$work/port")
export QUORBEL_TLS_PORT QUORBEL_TLS_CA="$work/cert.pem"
"$@"
