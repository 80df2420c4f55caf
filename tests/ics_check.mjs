// Reads a year's iCalendar file (tolvik-host --ics) with npm's ical.js, the
// parser of a widely used mail-and-calendar client, and holds it to the
// tests' own facts of each day (ics_expected's lines): one all-day event a
// day, in order, from its date to the next; its summary and description;
// UIDs that differ; and as a file, lines that end in CRLF, are at most 75
// octets and split no UTF-8 character. Prints each fault and "N failed".
//
// Usage: node ics_check.mjs FILE.ics EXPECTED NPM-DIR (NPM-DIR holds
// node_modules/ical.js)
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

const [file, expectedFile, npmDir] = process.argv.slice(2);
const ICAL = createRequire(join(resolve(npmDir), "package.json"))("ical.js");
const bytes = readFileSync(file);
const faults = [];

// The file's lines, as octets.
let start = 0;
let number = 0;
for (let i = 0; i < bytes.length; ++i) {
  if (bytes[i] !== 0x0a) continue;
  const line = bytes.subarray(start, i);
  ++number;
  if (line[line.length - 1] !== 0x0d) faults.push(`line ${number}: no CR before its LF`);
  const octets = line.length - 1;
  if (octets > 75) faults.push(`a line of ${octets} octets: ${line.toString("utf8")}`);
  if (Buffer.compare(Buffer.from(line.toString("utf8"), "utf8"), line) !== 0) faults.push(`a line that splits a character: ${line.toString("utf8")}`);
  start = i + 1;
}
if (start !== bytes.length) faults.push("the file does not end in CRLF");

const expected = readFileSync(expectedFile, "utf8").trimEnd().split("\n").map((l) => l.trimEnd().split("\t"));
const calendar = new ICAL.Component(ICAL.parse(bytes.toString("utf8")));
const events = calendar.getAllSubcomponents("vevent").map((v) => new ICAL.Event(v));
if (events.length !== expected.length) faults.push(`${events.length} events for ${expected.length} days`);
const uids = new Set();
const basic = (time) => time.toString().replaceAll("-", "");
events.forEach((event, i) => {
  const [date, summary, description] = expected[i] ?? [];
  uids.add(event.uid);
  if (!event.startDate.isDate || basic(event.startDate) !== date) faults.push(`event ${i}: starts ${event.startDate}, not the day ${date}`);
  const next = event.startDate.clone();
  next.adjust(1, 0, 0, 0);
  if (basic(event.endDate) !== basic(next)) faults.push(`event ${i}: ends ${event.endDate}, not the next day`);
  if (event.summary !== summary) faults.push(`${date}: the summary ${event.summary}, not ${summary}`);
  if (event.description !== description.replaceAll("\\n", "\n")) faults.push(`${date}: the description ${JSON.stringify(event.description)}, not ${description}`);
});
if (uids.size !== events.length) faults.push(`${uids.size} UIDs for ${events.length} events`);
for (const f of faults.slice(0, 20)) console.log(f);
console.log(`${faults.length} failed`);
process.exit(faults.length === 0 ? 0 : 1);
