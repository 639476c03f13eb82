"""A TLS server on 127.0.0.1 for the Windows TLS transport's test.

Usage: TlsServer.py <certificate.pem> <key.pem>; prints its port, then serves
until it is ended:
  /echo    200, the request as it arrived (request line, header lines, body)
  /moved   301 with a Location
  /big     200 with a body of 1 MiB and one byte
  /silent  accepts and never answers
"""
import http.server
import ssl
import sys
import time

BIG = 1024 * 1024 + 1


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def route(self, body=b""):
        if self.path == "/echo":
            lines = [self.requestline] + [f"{k}: {v}" for k, v in self.headers.items()]
            head = "".join(line + "\r\n" for line in lines) + "\r\n"
            self.answer(200, head.encode("utf-8") + body)
        elif self.path == "/moved":
            self.answer(301, headers=[("Location", "https://127.0.0.1/elsewhere")])
        elif self.path == "/big":
            self.answer(200, b"x" * BIG)
        elif self.path == "/silent":
            time.sleep(60)
        else:
            self.answer(404)

    def do_GET(self):
        self.route()

    def do_HEAD(self):
        self.route()

    def do_POST(self):
        self.route(self.rfile.read(int(self.headers.get("Content-Length", "0"))))

    def log_message(self, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
