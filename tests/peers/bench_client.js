// The anchor of the client's socket benchmark: node's socket.io client on the same test server,
// doing the same round trips. Prints one JSON line: {"client": ..., "samples_us": [...]}.
//
// Options: --url http://127.0.0.1:N, --token T, --event upload|echo, --bytes N (the upload's
// file size), --rounds N (timed round trips, after 5 untimed ones).
//
// With socket.io-client installed it is that client. Without it, it is what that client runs on
// over a websocket: the ws package and the socket.io and engine.io parsers (as the server has
// them), speaking the same protocol.
"use strict";

function option(name, fallback) {
    const i = process.argv.indexOf("--" + name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const url = option("url", "http://127.0.0.1:3000");
const token = option("token", "peer-token");
const event = option("event", "upload");
const bytes = Number(option("bytes", 100 * 1024));
const rounds = Number(option("rounds", 50));

function connectWithClient(io) {
    const socket = io(url, { transports: ["websocket"], auth: { secret_token: token }, reconnection: false });
    return new Promise((resolve, reject) => {
        socket.on("connect", () => resolve({ name: "socket.io-client", emit: (...a) => socket.emit(...a), close: () => socket.close() }));
        socket.on("connect_error", reject);
    });
}

function connectWithParsers() {
    const WebSocket = require("ws");
    const eio = require("engine.io-parser");
    const { Encoder, Decoder, PacketType } = require("socket.io-parser");
    const encoder = new Encoder();
    const decoder = new Decoder();
    const acks = new Map();
    let nextId = 0;
    const ws = new WebSocket(url.replace(/^http/, "ws") + "/socket.io/?EIO=4&transport=websocket", {
        perMessageDeflate: false,
    });
    const send = (data) =>
        eio.encodePacket({ type: "message", data }, true, (encoded) => ws.send(encoded));
    return new Promise((resolve, reject) => {
        ws.on("error", reject);
        decoder.on("decoded", (packet) => {
            if (packet.type === PacketType.CONNECT) {
                resolve({
                    name: "ws + socket.io-parser",
                    emit: (...args) => {
                        const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
                        const packet = { type: PacketType.EVENT, nsp: "/", data: args };
                        if (ack) {
                            packet.id = nextId++;
                            acks.set(packet.id, ack);
                        }
                        for (const part of encoder.encode(packet)) send(part);
                    },
                    close: () => ws.close(),
                });
            } else if (packet.type === PacketType.CONNECT_ERROR) {
                reject(new Error("refused"));
            } else if (packet.type === PacketType.ACK || packet.type === PacketType.BINARY_ACK) {
                const ack = acks.get(packet.id);
                acks.delete(packet.id);
                if (ack) ack(...packet.data);
            }
        });
        ws.on("message", (data, isBinary) => {
            const packet = eio.decodePacket(isBinary ? data : data.toString(), "nodebuffer");
            if (packet.type === "open") send("0" + JSON.stringify({ secret_token: token }));
            else if (packet.type === "ping") ws.send("3");
            else if (packet.type === "message") decoder.add(packet.data);
        });
    });
}

async function main() {
    let io = null;
    try {
        io = require("socket.io-client").io;
    } catch (_) {
        io = null;
    }
    const socket = io ? await connectWithClient(io) : await connectWithParsers();
    const file = Buffer.alloc(bytes, 7);
    const once = () =>
        new Promise((resolve) => {
            if (event === "echo") {
                socket.emit("echo", { n: 1 }, resolve);
            } else {
                socket.emit(
                    "upload_file_to_server",
                    { roomType: "active", roomId: "room-1", files: [{ name: "notes.pdf", mimetype: "application/pdf", data: file }] },
                    resolve,
                );
            }
        });
    for (let i = 0; i < 5; ++i) await once();
    const samples = [];
    for (let i = 0; i < rounds; ++i) {
        const start = process.hrtime.bigint();
        await once();
        samples.push(Number(process.hrtime.bigint() - start) / 1000);
    }
    process.stdout.write(JSON.stringify({ client: socket.name, samples_us: samples }) + "\n");
    socket.close();
    process.exit(0);
}

main().catch((e) => {
    process.stderr.write(String(e) + "\n");
    process.exit(1);
});
