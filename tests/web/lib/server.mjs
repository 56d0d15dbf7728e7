// A static file server for a built web folder on 127.0.0.1, as any static host serves it: the
// right types (WebAssembly compiles while it streams only as application/wasm), gzip when the
// browser asks for it, and a stop that really takes the network away.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml", ".css": "text/css", ".txt": "text/plain; charset=utf-8",
  ".data": "application/octet-stream", ".ttf": "font/ttf", ".ico": "image/x-icon",
};

export async function serve(root, { port = 0 } = {}) {
  const requests = [];
  // Compressed once per version of a file, as a host keeps its .gz files: compressing on every
  // request would time the server, not the page.
  const gzipped = new Map();
  const gzip = (file, body) => {
    const key = `${file}:${fs.statSync(file).mtimeMs}:${body.length}`;
    if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(body, { level: 9 }));
    return gzipped.get(key);
  };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const base = path.resolve(root);
    let file = path.resolve(base, "." + decodeURIComponent(url.pathname));
    if (file !== base && !file.startsWith(base + path.sep)) { res.writeHead(403).end(); return; }
    if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
    fs.readFile(file, (err, body) => {
      requests.push(url.pathname);
      if (err) { res.writeHead(404, { "Content-Type": "text/plain" }).end("not found"); return; }
      const headers = { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        headers["Content-Encoding"] = "gzip";
        body = gzip(file, body);
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers).end(body);
    });
  });
  const sockets = new Set();
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  const actual = server.address().port;
  return {
    url: `http://127.0.0.1:${actual}/`,
    port: actual,
    requests,
    // Closes the listening socket and every open connection, so nothing more can be fetched.
    async stop() {
      for (const s of sockets) s.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}
