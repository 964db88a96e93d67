// Run by the web build on the page's program as soon as it is linked (the self-contained
// build, whose WebAssembly and files are inside the script): the program in node, with a
// stand-in for the page's side (Module.ctPage, which web/page.js gives in a browser), is
// driven through the title, a new task read from examples/objects-5x2.txt and the threshold
// algorithm to the main menu again. A toolchain that builds a page which never starts or
// breaks in a run (a stack too small for an algorithm, a program whose main was not linked
// in) fails the build here with one line, and no such page is ever served.
// Usage: node page_check.js cluster-tutor.js
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const script = path.resolve(process.argv[2]);
// Keys packed as web/page.js gives them: a character with its bit, a named key as its number.
const kCharacter = 1 << 25;
const kEnter = 13 | kCharacter;
const kRight = 0o405;
const kNoKey = -1;
const kLimitMs = 20000;

function fail(why) {
  console.error(`page check: ${path.basename(script)} ${why}`);
  process.exit(1);
}

// Each step: the text the screen shows when the program waits for a key, and the keys then.
const steps = [
  ['АЛГОРИТМЫ КЛАССИФИКАЦИИ', [' ']],
  ['Выход в DOS', [kEnter]],
  ['объектов', ['5', kEnter]],
  ['признаков', ['2', kEnter]],
  ['Данные вводятся из файла (Y/N) ?', ['y']],
  ['Файл для ввода существует (Y/N) ?', ['y']],
  ['Введите имя файла :', [...'examples/objects-5x2.txt', kEnter]],
  ['Файл существует и нормально открыт', [kEnter]],
  ['Выход в DOS', [kRight, kRight, kEnter]],
  ['Алгоритм Спектр', [kEnter]],
];
const kPauses = 40;  // Enter at each pause of the algorithm, at most this many times

let rows = [];
let step = 0;
let pauses = 0;
let presented = 0;
const pending = [];

function screenHas(text) {
  return rows.some((row) => row.includes(text));
}

function next() {
  if (pending.length > 0) return pending.shift();
  if (step < steps.length) {
    const [text, keys] = steps[step];
    if (!screenHas(text)) fail(`waits for a key at step ${step + 1} without "${text}":\n${rows.join('\n')}`);
    ++step;
    for (const key of keys) pending.push(typeof key === 'number' ? key : key.codePointAt(0) | kCharacter);
    return pending.shift();
  }
  // The algorithm runs: the main menu again ends the check, Enter goes on at each pause.
  if (pauses > 0 && screenHas('Выход в DOS') && screenHas('Новая задача')) {
    console.log(`page check: ${path.basename(script)} ran the title, an example task and the` +
                ` threshold algorithm to the main menu (${presented} screens)`);
    process.exit(0);
  }
  if (++pauses > kPauses) fail(`did not come back to the main menu after the threshold algorithm:\n${rows.join('\n')}`);
  return kEnter;
}

// What the program's JavaScript looks for in a browser.
globalThis.window = globalThis;
globalThis.self = globalThis;
globalThis.document = { currentScript: { src: 'file://' + script } };
globalThis.Module = {
  arguments: ['--lang=ru'],
  print: () => {},
  printErr: (text) => console.error(`page check: the program wrote: ${text}`),
  onAbort: (what) => fail(`aborted: ${what}`),
  // The page's side: what the check reads (the screens drawn, the keys asked for) and, for
  // whatever else the program tells the page (waits, plots, events), nothing at all.
  ctPage: new Proxy({
    present(cells) {
      ++presented;
      rows = [];
      for (let r = 0; r < 25; ++r) {
        let row = '';
        for (let c = 0; c < 80; ++c) row += String.fromCodePoint(cells[r * 80 + c] & 0x1FFFFF);
        rows.push(row);
      }
    },
    nextKey: () => new Promise((resolve) => setImmediate(() => resolve(next()))),
    takeKey: () => kNoKey,
    end: (status, message) => fail(`ended with ${status}: ${message}`),
  }, { get: (known, name) => (name in known ? known[name] : () => {}) }),
};
process.on('uncaughtException', (error) => fail(`failed: ${error.stack || error}`));
process.on('unhandledRejection', (error) => fail(`failed: ${error && error.stack || error}`));
setTimeout(() => fail(presented === 0 ? 'never drew a screen' :
  `stopped at step ${step + 1}:\n${rows.join('\n')}`), kLimitMs).unref();
// Nothing is left for node to wait for when the program never asks for a key.
process.on('exit', (code) => {
  if (code === 0 && step === 0) {
    console.error(`page check: ${path.basename(script)} ended without asking for a key` +
                  (presented === 0 ? ' and drew nothing' : ''));
    process.exitCode = 1;
  }
});
// As a browser runs a script: at the top level, where its `var Module` is the one above.
vm.runInThisContext(fs.readFileSync(script, 'utf8'), { filename: script });
