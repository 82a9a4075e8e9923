// A hostile live-class server for the client's tests: a raw WebSocket server on 127.0.0.1 that
// speaks just enough Engine.IO v4 / Socket.IO v5 to let a client in, then sends whatever it is
// told, however malformed or large. It prints {"port": N} once it listens, then one JSON line
// per thing it saw. It takes JSON commands, one per line, on stdin, and quits when stdin closes
// or after --lifetime seconds.
//
// Options: --handshake full|none|open (none: never sends the open packet; open: sends it but
// never answers CONNECT), --max-payload BYTES (advertised), --ping-interval MS,
// --ping-timeout MS, --lifetime S. Other options of server.js are accepted and ignored.
"use strict";

const http = require("http");
const readline = require("readline");
const { WebSocketServer } = require("ws");

function option(name, fallback) {
    const i = process.argv.indexOf("--" + name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const handshake = option("handshake", "full");
const maxPayload = Number(option("max-payload", 1000000));
const pingInterval = Number(option("ping-interval", 25000));
const pingTimeout = Number(option("ping-timeout", 20000));
const lifetime = Number(option("lifetime", 120));

function report(line) {
    process.stdout.write(JSON.stringify(line) + "\n");
}

const server = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
});
const wss = new WebSocketServer({ server, maxPayload: 64 * 1024 * 1024 });

// The one client a test talks to (the latest to connect).
let client = null;
let connections = 0;

wss.on("connection", (ws, req) => {
    connections += 1;
    client = ws;
    report({ connection: connections, url: req.url });
    ws.on("message", (data, isBinary) => {
        if (isBinary) {
            report({ binary: data.length });
            return;
        }
        const text = data.toString();
        report({ got: text.slice(0, 200), bytes: text.length });
        if (handshake === "full" && text.startsWith("40")) ws.send('40{"sid":"hostile-socket"}');
    });
    ws.on("close", (code, reason) => {
        report({ closed: code, reason: reason.toString() });
        if (client === ws) client = null;
    });
    ws.on("error", (e) => report({ wsError: String(e) }));
    if (handshake !== "none") {
        ws.send("0" + JSON.stringify({ sid: "hostile-" + connections, upgrades: [], pingInterval, pingTimeout, maxPayload }));
    }
});

function nest(depth, inner) {
    return "[".repeat(depth) + inner + "]".repeat(depth);
}

// Sends the frames one after the other, each once the previous one has been written, until all
// are sent or the client has gone; then reports how many went out.
function sendFrames(ws, count, make, command) {
    let sent = 0;
    const next = (error) => {
        if (error || ws.readyState !== ws.OPEN || sent === count) {
            report({ sentFrames: sent, of: count, id: command.id });
            return;
        }
        sent += 1;
        ws.send(make(sent - 1), next);
    };
    next();
}

// One text frame whose header announces `bytes` of payload, written straight onto the TCP
// stream; the payload follows in chunks for as long as the client reads.
function sendAnnouncedFrame(ws, bytes, command) {
    const socket = ws._socket;
    const header = Buffer.alloc(10);
    header[0] = 0x81; // FIN, text
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(bytes), 2);
    const chunk = Buffer.alloc(64 * 1024, "a");
    let written = 0;
    let finished = false;
    const done = () => {
        if (finished) return;
        finished = true;
        report({ announced: bytes, written, id: command.id });
    };
    socket.on("close", done);
    const pump = () => {
        while (written < bytes && !socket.destroyed) {
            const n = Math.min(chunk.length, bytes - written);
            written += n;
            if (!socket.write(n === chunk.length ? chunk : chunk.subarray(0, n))) {
                socket.once("drain", pump);
                return;
            }
        }
        if (written >= bytes) done();
    };
    socket.write(header);
    pump();
}

function run(command) {
    const ws = client;
    if (!ws && command.cmd !== "quit") {
        report({ error: "no client", command: command.cmd, id: command.id });
        return;
    }
    switch (command.cmd) {
    case "text":
        ws.send(command.text);
        break;
    case "emit":
        ws.send("42" + JSON.stringify([command.event, ...(command.args || [])]));
        break;
    case "nested": {
        // An event, an acknowledgement or a binary event nested `depth` levels deep.
        const depth = command.depth;
        if (command.kind === "ack") {
            ws.send("43" + (command.ackId ?? 0) + "[" + nest(depth, "1") + "]");
        } else if (command.kind === "binary") {
            ws.send('451-["chat_msg_from_server",' + nest(depth, '{"_placeholder":true,"num":0}') + "]");
            ws.send(Buffer.from([1, 2, 3]));
        } else {
            ws.send('42["chat_msg_from_server",' + nest(depth, "1") + "]");
        }
        break;
    }
    case "manyKeys": {
        // A peer object with `keys` extra keys.
        const parts = ['"id":"many"', '"name":"Many Keys"'];
        for (let i = 0; i < command.keys; i += 1) parts.push('"k' + i + '":' + i);
        ws.send('42["new_peer_joined",{"peer":{' + parts.join(",") + "}}]");
        break;
    }
    case "attachments":
        // A binary event announcing `count` attachments, then `frames` frames of `frameBytes`.
        ws.send("45" + command.count + '-["chat_msg_from_server",{"_placeholder":true,"num":0}]');
        // Goes on after "done"; reports how many frames went out.
        sendFrames(ws, command.frames, () => Buffer.alloc(command.frameBytes, 7), command);
        break;
    case "announcedFrame":
        // Goes on after "done"; reports how much was written.
        sendAnnouncedFrame(ws, command.bytes, command);
        break;
    case "longPoll": {
        // A poll question with `answers` correct answers (each the text `answer`, "A" unless
        // given), as one event; reports once it is written.
        const answers = new Array(command.answers).fill(JSON.stringify(command.answer ?? "A")).join(",");
        const text = '42["question_sent_from_server",{"data":{"correctAnswers":[' + answers +
            '],"noOfOptions":4,"questionNo":1,"time":30,"questionId":"q-long","type":"mcq"}}]';
        ws.send(text, () => report({ sentLong: text.length, id: command.id }));
        break;
    }
    case "close":
        ws.terminate();
        break;
    default:
        report({ error: "unknown command", command });
        return;
    }
    report({ done: command.cmd, id: command.id });
}

readline.createInterface({ input: process.stdin }).on("line", (line) => {
    if (!line.trim()) return;
    try {
        run(JSON.parse(line));
    } catch (e) {
        report({ error: String(e) });
    }
});
process.stdin.on("end", () => process.exit(0));
setTimeout(() => process.exit(0), lifetime * 1000).unref();

server.listen(0, "127.0.0.1", () => {
    report({ port: server.address().port });
});
