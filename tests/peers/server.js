// Stand-in for the live-class server in the client's tests: a real socket.io 4 server on
// 127.0.0.1. It prints {"port": N} once it listens, then one JSON line per thing it saw.
// It takes JSON commands, one per line, on stdin, and quits when stdin closes or after
// --lifetime seconds, whichever comes first.
//
// Options: --token T (the secret_token a client must present), --ping-interval MS,
// --ping-timeout MS, --max-payload BYTES, --lifetime S, --port N (0, the default: any free port;
// a restarted peer takes its old one), --quiet (prints the port line only: for the benchmarks,
// which read nothing else).
"use strict";

const http = require("http");
const crypto = require("crypto");
const readline = require("readline");
const { Server } = require("socket.io");

function option(name, fallback) {
    const i = process.argv.indexOf("--" + name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const token = option("token", "peer-token");
const pingInterval = Number(option("ping-interval", 25000));
const pingTimeout = Number(option("ping-timeout", 20000));
// Class files travel inside one message: well above socket.io's 1 MB default.
const maxPayload = Number(option("max-payload", 64 * 1024 * 1024));
const lifetime = Number(option("lifetime", 120));
const port = Number(option("port", 0));
const quiet = process.argv.includes("--quiet");

function report(line) {
    if (quiet && line.port === undefined) return;
    process.stdout.write(JSON.stringify(line, (key, value) => {
        // Buffers are reported by size and digest, not byte by byte.
        if (value && value.type === "Buffer" && Array.isArray(value.data)) {
            const bytes = Buffer.from(value.data);
            return { bytes: bytes.length, sha256: crypto.createHash("sha256").update(bytes).digest("hex") };
        }
        return value;
    }) + "\n");
}

// {"$bytes": base64} in a command stands for binary data; {"$repeat": item, "times": n} for a
// list of n copies of item (a flood, without sending it down the command line).
function withBuffers(value) {
    if (Array.isArray(value)) return value.map(withBuffers);
    if (value && typeof value === "object") {
        if (typeof value.$bytes === "string") return Buffer.from(value.$bytes, "base64");
        if (value.$repeat !== undefined) return new Array(Number(value.times)).fill(withBuffers(value.$repeat));
        const out = {};
        for (const [k, v] of Object.entries(value)) out[k] = withBuffers(v);
        return out;
    }
    return value;
}

// Canned HTTP answers set by the "http" command, by "METHOD path"; everything else is a 404.
// The live-class server shares its host with the REST API, so a test can serve both from here.
// A held answer waits until the "release" command of its route.
const httpReplies = new Map();
const heldAnswers = new Map();
const httpServer = http.createServer((req, res) => {
    report({ http: req.method, path: req.url, authorization: req.headers.authorization ?? null });
    const route = req.method + " " + req.url;
    const canned = httpReplies.get(route);
    if (!canned) {
        res.writeHead(404);
        res.end();
        return;
    }
    const answer = () => {
        if (canned.text !== undefined) {
            res.writeHead(canned.status, { "Content-Type": canned.type });
            res.end(canned.text);
            return;
        }
        res.writeHead(canned.status, { "Content-Type": "application/json" });
        res.end(JSON.stringify(canned.body));
    };
    if (canned.held) {
        if (!heldAnswers.has(route)) heldAnswers.set(route, []);
        heldAnswers.get(route).push(answer);
        return;
    }
    answer();
});
const io = new Server(httpServer, {
    transports: ["websocket"],
    pingInterval,
    pingTimeout,
    maxHttpBufferSize: maxPayload,
});

let engineConnections = 0;
io.engine.on("connection", (conn) => {
    engineConnections += 1;
    report({ engineConnection: engineConnections });
    let heartbeats = 0;
    conn.on("heartbeat", () => {
        heartbeats += 1;
        report({ heartbeat: heartbeats, sid: conn.id });
    });
    conn.on("close", (reason) => report({ engineClose: reason, sid: conn.id }));
});

io.use((socket, next) => {
    const auth = socket.handshake.auth || {};
    if (auth.secret_token === token) {
        next();
    } else {
        report({ refused: auth });
        next(new Error("not authorized"));
    }
});

// Acknowledgements set by the "reply" command, by event: the value to answer with (null leaves
// the event unanswered), and events to send the client first. Events without one get the
// default answer below.
const replies = new Map();
// Events whose acknowledgements the "hold" command keeps back, until its "answer" command.
const heldAcks = new Map();
function answer(socket, event, ack, fallback) {
    if (typeof ack !== "function") return;
    const reply = () => {
        if (!replies.has(event)) {
            ack(fallback);
            return;
        }
        const canned = replies.get(event);
        for (const [name, ...args] of canned.emitFirst) socket.emit(name, ...args);
        if (canned.answer !== null) ack(canned.answer);
    };
    if (heldAcks.has(event)) {
        heldAcks.get(event).push(reply);
        return;
    }
    reply();
}

// Everyone who joined a class, by socket id.
const peers = new Map();
let questionCount = 0;
let fileCount = 0;

function peerOf(socket, details) {
    return {
        id: String(details.id ?? ""),
        email: String(details.email ?? ""),
        name: String(details.name ?? ""),
        socketId: socket.id,
        isAudioBlocked: false,
        isAudioEnabled: false,
        isScreenShareBlocked: false,
        isScreenSharingEnabled: false,
        isTeacher: details.user_type === 1,
        isVideoBlocked: false,
        isVideoEnabled: false,
    };
}

function sender(socket) {
    const peer = peers.get(socket.id);
    return { id: peer ? peer.id : socket.id, name: peer ? peer.name : "" };
}

// Set by the "drop" command: each connection is closed, without a socket.io goodbye, once it has
// sent this many events (0: as soon as it is made); null keeps connections.
let dropAfterEvents = null;
function dropConnection(socket) {
    report({ dropped: socket.id });
    socket.conn.close();
}

io.on("connection", (socket) => {
    report({ connection: socket.id, auth: socket.handshake.auth });
    let room = null;
    let events = 0;
    const dropAt = dropAfterEvents;
    if (dropAt === 0) setImmediate(() => dropConnection(socket));

    socket.onAny((event, ...args) => {
        const ack = typeof args[args.length - 1] === "function";
        report({ got: event, args: ack ? args.slice(0, -1) : args, ack });
        events += 1;
        if (dropAt !== null && events === dropAt) setImmediate(() => dropConnection(socket));
    });

    socket.on("join_room_preview", (data, ack) => {
        room = data && data.roomId;
        socket.join(room);
        answer(socket, "join_room_preview", ack, { success: true, peers: [...peers.values()] });
    });

    socket.on("join_room", (data, ack) => {
        if (!data || !data.roomId) {
            if (typeof ack === "function") ack({ success: false, errMsg: "Room not found" });
            return;
        }
        room = data.roomId;
        socket.join(room);
        const peer = peerOf(socket, data.peerDetails || {});
        peers.set(socket.id, peer);
        socket.to(room).emit("new_peer_joined", { peer });
        answer(socket, "join_room", ack, { success: true, errMsg: "", selfDetails: peer, leaderBoardData: [] });
    });

    socket.on("chat_msg_to_server", (data) => {
        if (room) io.to(room).emit("chat_msg_from_server", { msg: data && data.msg, peerDetails: sender(socket) });
    });

    socket.on("question_msg_sent_to_server", (data) => {
        if (room) {
            io.to(room).emit("question_msg_sent_from_server", {
                questionMsg: data && data.questionMsg,
                peerDetails: sender(socket),
            });
        }
    });

    socket.on("question_sent_to_server", (poll, ack) => {
        questionCount += 1;
        const kept = { ...poll, questionId: "question-" + questionCount };
        if (room) socket.to(room).emit("question_sent_from_server", { data: kept });
        answer(socket, "question_sent_to_server", ack, kept);
    });

    socket.on("poll_time_increase_to_server", (data) => {
        if (room) socket.to(room).emit("poll_time_increase_from_server", data);
    });

    socket.on("kick_out_from_class_to_server", (data) => {
        if (data && data.peerSocketId) io.to(data.peerSocketId).emit("kick_out_from_class_from_server", {});
    });

    socket.on("upload_file_to_server", (upload, ack) => {
        const files = ((upload && upload.files) || []).map((file) => {
            fileCount += 1;
            const now = new Date().toISOString();
            return {
                id: fileCount,
                key: "uploads/" + file.name,
                isDownloadable: true,
                isShareable: true,
                createdAt: now,
                updatedAt: now,
            };
        });
        const reply = { success: true, data: { files } };
        if (room) socket.to(room).emit("upload_file_from_server", reply);
        answer(socket, "upload_file_to_server", ack, reply);
    });

    socket.on("END_MEET_TO_SERVER", (_data, ack) => {
        if (room) socket.to(room).emit("END_MEET_FROM_SERVER", {});
        answer(socket, "END_MEET_TO_SERVER", ack, { success: true });
    });

    socket.on("leave_room", (_data, ack) => {
        const peer = peers.get(socket.id);
        peers.delete(socket.id);
        if (room && peer) socket.to(room).emit("peer_leave", { peerLeaved: peer });
        answer(socket, "leave_room", ack, { feedBackStatus: { success: true, isFeedback: false, feedBackTopicId: "12" } });
    });

    // Answers with whatever it was sent, binary included.
    socket.on("echo", (...args) => {
        const ack = args.pop();
        if (typeof ack === "function") ack(...args);
    });

    socket.on("disconnect", (reason) => {
        peers.delete(socket.id);
        report({ disconnect: socket.id, reason });
    });
});

function run(command) {
    switch (command.cmd) {
    case "emit":
        io.emit(command.event, ...withBuffers(command.args || []));
        break;
    case "flood": {
        // `count` emits of the event, spread evenly over `withinMs`; with `bytes`, each carries
        // {"data": that many "a"s} in place of `args`; with `numbered` (a key of the first
        // argument), that text of the i-th emit ends in " i". Goes on after "done"; reports
        // {"flooded": n} once the last one is handed to socket.io.
        const args = command.bytes ? [{ data: "a".repeat(Number(command.bytes)) }] : withBuffers(command.args || []);
        const count = Number(command.count);
        const within = Math.max(1, Number(command.withinMs ?? 1000));
        const started = Date.now();
        let sent = 0;
        const tick = () => {
            const due = Math.min(count, Math.ceil((count * (Date.now() - started + 1)) / within));
            for (; sent < due; sent += 1) {
                if (command.numbered) {
                    const first = { ...args[0], [command.numbered]: args[0][command.numbered] + " " + sent };
                    io.emit(command.event, first, ...args.slice(1));
                } else {
                    io.emit(command.event, ...args);
                }
            }
            if (sent < count) {
                setTimeout(tick, 5);
            } else {
                report({ flooded: sent, id: command.id });
            }
        };
        tick();
        break;
    }
    case "silence":
        // Stop pinging (and timing out) every client, as a server that hung would.
        for (const socket of io.sockets.sockets.values()) {
            const conn = socket.conn;
            clearTimeout(conn.pingIntervalTimer);
            clearTimeout(conn.pingTimeoutTimer);
            conn.pingIntervalTimer = null;
            conn.pingTimeoutTimer = null;
        }
        break;
    case "disconnect":
        io.disconnectSockets(true);
        break;
    case "reply":
        replies.set(command.event, {
            answer: command.answer === undefined ? null : withBuffers(command.answer),
            emitFirst: withBuffers(command.emitFirst || []),
        });
        break;
    case "hold":
        // The event is carried out as usual, its acknowledgement kept back.
        if (!heldAcks.has(command.event)) heldAcks.set(command.event, []);
        break;
    case "answer": {
        // The kept acknowledgements go now, as "reply" says; later ones at once.
        const waiting = heldAcks.get(command.event) ?? [];
        heldAcks.delete(command.event);
        for (const reply of waiting) reply();
        break;
    }
    case "http":
        // `text` (with its content `type`, "text/html" unless given) in place of a JSON `body`.
        httpReplies.set(command.method + " " + command.path, {
            status: command.status ?? 200,
            body: command.body ?? {},
            text: command.text,
            type: command.type ?? "text/html",
            held: command.held === true,
        });
        break;
    case "release": {
        // Answers the held requests of the route; later ones are answered at once.
        const route = command.method + " " + command.path;
        const canned = httpReplies.get(route);
        if (canned) canned.held = false;
        for (const answer of heldAnswers.get(route) ?? []) answer();
        heldAnswers.delete(route);
        break;
    }
    case "drop":
        // From now on each new connection is closed once it sent `afterEvents` events (null:
        // connections stay).
        dropAfterEvents = command.afterEvents ?? null;
        break;
    case "close":
        // Drops the connections without a socket.io goodbye.
        for (const socket of io.sockets.sockets.values()) socket.conn.close();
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

httpServer.listen(port, "127.0.0.1", () => {
    report({ port: httpServer.address().port });
});
