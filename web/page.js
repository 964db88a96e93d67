// The page's side of the web console (src/console/web_console.cpp): draws the 80 x 25 screen
// the program hands over as 25 rows of text in #screen, and hands the program its key events.
// The program waits for a key through nextKey(), whose promise the keydown handler resolves.
'use strict';

(function () {
  const kWidth = 80;
  const kHeight = 25;

  // The numbers that curses gives the keys without a character, which the program's key
  // translation (src/console/pc_key_codes.h) takes for every backend.
  const kF0 = 0o410;
  const kNamedKeys = {
    ArrowDown: 0o402, ArrowUp: 0o403, ArrowLeft: 0o404, ArrowRight: 0o405, Home: 0o406,
    Delete: 0o512, Insert: 0o513, PageDown: 0o522, PageUp: 0o523, Clear: 0o536, End: 0o550,
  };
  for (let n = 1; n <= 12; ++n) kNamedKeys['F' + n] = kF0 + n;
  // Keys with a character of their own.
  const kCharacterKeys = { Enter: 13, Backspace: 8, Escape: 27, Tab: 9 };
  const kShift = 1, kAlt = 2, kCtrl = 4;
  const kValueBits = 21;
  const kCharacterBit = 1 << 25;
  const kNoKey = -1;

  // The language of the screens, from the address's ?lang= (Russian unless it says en), given
  // to the program as its --lang; the page's own controls speak it too.
  const kLanguages = {
    ru: { openFile: 'Открыть файл данных', fileName: 'Имя файла для ввода: ',
          nameOfAFolder: 'Файл «%s» не открыт: так называется папка страницы; переименуйте его',
          notPut: 'Файл «%s» не открыт: ',
          restart: 'Запустить снова' },
    en: { openFile: 'Open a data file', fileName: 'File name to type: ',
          nameOfAFolder: 'The file "%s" was not opened: a folder of the page has that name;'
              + ' rename it',
          notPut: 'The file "%s" was not opened: ',
          restart: 'Start again' },
  };
  const asked = new URLSearchParams(location.search).get('lang');
  const language = Object.hasOwn(kLanguages, asked ?? '') ? asked : 'ru';
  const words = kLanguages[language];
  document.documentElement.lang = language;
  document.getElementById('open-file').textContent = words.openFile;
  document.getElementById('restart').textContent = words.restart;
  for (const button of document.querySelectorAll('#languages button')) {
    button.setAttribute('aria-pressed', String(button.dataset.lang === language));
    // Another language starts the program anew: its state is not carried over.
    button.addEventListener('click', () => {
      if (button.dataset.lang === language) return;
      const url = new URL(location.href);
      url.searchParams.set('lang', button.dataset.lang);
      location.assign(url.href);
    });
  }

  // The screen's font is fetched now, beside the program, rather than when the first screen
  // asks for it; a screen counts as painted (below) once its font has come.
  const fontLoaded = document.fonts.load('1em "DejaVu Sans Mono subset"').catch(() => {});

  // One of the screen's own pixels in CSS pixels, for the rows' height (index.html), again
  // whenever the ratio changes (the page zoomed, or moved to another screen): a query of the
  // ratio tells of its change, and a resize is looked at too, for a browser that leaves the
  // query silent.
  let ratioQuery = null;
  const followDevicePixel = () => {
    const ratio = window.devicePixelRatio || 1;
    document.documentElement.style.setProperty('--device-px', `${1 / ratio}px`);
    ratioQuery?.removeEventListener('change', followDevicePixel);
    ratioQuery = matchMedia(`(resolution: ${ratio}dppx)`);
    ratioQuery.addEventListener('change', followDevicePixel);
  };
  followDevicePixel();
  window.addEventListener('resize', followDevicePixel);

  const screen = document.getElementById('screen');
  const rows = [];
  for (let r = 0; r < kHeight; ++r) {
    const row = document.createElement('div');
    row.className = 'row';
    row.textContent = ' '.repeat(kWidth);
    screen.appendChild(row);
    rows.push(row);
  }

  let shownCells = null;
  let shownCursor = null;  // [col, row] of the cursor drawn, or null

  // One row as runs of cells of the same colours; the cursor's cell a run of its own.
  function drawRow(r, cells, cursorCol) {
    const row = rows[r];
    row.textContent = '';
    let run = '';
    let runLook = -1;
    let runCursor = false;
    const flush = () => {
      if (run === '') return;
      const span = document.createElement('span');
      span.className = 'f' + ((runLook >> 21) & 15) + ' b' + ((runLook >> 25) & 7) +
          (runCursor ? ' cursor' : '');
      span.textContent = run;
      row.appendChild(span);
      run = '';
    };
    for (let c = 0; c < kWidth; ++c) {
      const cell = cells[r * kWidth + c];
      const look = cell & ~((1 << kValueBits) - 1);
      const isCursor = c === cursorCol;
      if (look !== runLook || isCursor || runCursor) {
        flush();
        runLook = look;
        runCursor = isCursor;
      }
      run += String.fromCodePoint(cell & ((1 << kValueBits) - 1));
    }
    flush();
  }

  const pending = [];  // key events received while the program was not waiting
  let waiter = null;   // resolves the program's wait for a key
  let lastKeyAt = null;  // the time of the last key event not yet followed by a drawing
  let audio = null;
  let tone = null;

  const page = {
    presented: 0,  // how many screens were drawn: a test waits for the next one
    firstDrawn: null,  // when the first screen was drawn (ms from the navigation's start)
    keyToScreen: [],   // for each key that changed the screen, ms from its event to the drawing
    errors: [],    // what the program wrote to standard error
    files: [],     // the names of the files the student put into the page
    language,      // the language the program was started in

    present(cells, col, row, visible) {
      const cursor = visible ? [col - 1, row - 1] : null;
      for (let r = 0; r < kHeight; ++r) {
        let changed = shownCells === null ||
            (shownCursor !== null && shownCursor[1] === r) || (cursor !== null && cursor[1] === r);
        for (let c = 0; !changed && c < kWidth; ++c)
          changed = cells[r * kWidth + c] !== shownCells[r * kWidth + c];
        if (changed) drawRow(r, cells, cursor !== null && cursor[1] === r ? cursor[0] : -1);
      }
      shownCells = Uint32Array.from(cells);
      shownCursor = cursor;
      ++page.presented;
      const now = performance.now();
      if (page.firstDrawn === null) page.firstDrawn = now;
      if (lastKeyAt !== null) page.keyToScreen.push(now - lastKeyAt);
      // When this drawing was painted, for the benchmark (bench/web_bench.py): one entry per
      // drawing in page.painted, its time (ms from the navigation's start) and the ms since
      // the key that led to it. A requestAnimationFrame callback runs as the frame that shows
      // the drawing begins, before that frame's style, layout and paint; a task posted from
      // it runs once they are done, so its time is that of the painted screen, not of the
      // changed rows alone. Until the font has come, the browser paints the text invisible.
      const painted = (page.painted ??= []);
      const drawing = page.presented - 1;
      const keyAt = lastKeyAt;
      fontLoaded.then(() => requestAnimationFrame(() => setTimeout(() => {
        const at = performance.now();
        painted[drawing] = { at, sinceKey: keyAt === null ? null : at - keyAt };
      })));
      lastKeyAt = null;
    },
    nextKey() {
      if (pending.length > 0) return Promise.resolve(pending.shift());
      return new Promise((resolve) => { waiter = resolve; });
    },
    // The codes the program has read, in order, for a test to compare with the terminal's.
    codesRead: [],
    keyRead(code) {
      page.codesRead.push(code);
    },
    takeKey() {
      return pending.length > 0 ? pending.shift() : kNoKey;
    },
    // Each tone asked for: its pitch, when it began and ended (performance.now(), ms), and
    // whether it sounded (browsers allow no sound before the first key).
    tones: [],

    sound(hertz) {
      page.noSound();
      const record = { hertz, start: performance.now(), end: null, sounded: audio !== null };
      page.tones.push(record);
      if (audio === null) return;
      tone = audio.createOscillator();
      tone.type = 'square';
      tone.frequency.value = hertz;
      const gain = audio.createGain();
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      tone.start();
    },
    // The program has ended: the last screen stays, the message under it, and a button that
    // starts the program again (a fresh page: the program's state begins anew).
    ended: null,
    end(status, message) {
      page.ended = { status, message };
      const end = document.getElementById('end');
      document.getElementById('end-message').textContent = message;
      end.hidden = false;
      document.getElementById('restart').focus();
    },
    noSound() {
      const last = page.tones[page.tones.length - 1];
      if (last !== undefined && last.end === null) last.end = performance.now();
      if (tone !== null) tone.stop();
      tone = null;
    },
  };

  // A key event packed as the program reads it: the value (a code point or a curses key
  // number), the modifiers, and whether it is a character.
  function packedKey(event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    let modifiers = (event.shiftKey ? kShift : 0);
    if (!altGraph) modifiers |= (event.altKey ? kAlt : 0) | (event.ctrlKey ? kCtrl : 0);
    if (event.key in kNamedKeys) return kNamedKeys[event.key] | modifiers << kValueBits;
    let ch = kCharacterKeys[event.key];
    if (ch === undefined) {
      const points = Array.from(event.key);
      if (points.length !== 1) return kNoKey;  // Shift, Dead, Unidentified and the like
      ch = points[0].codePointAt(0);
    }
    // Shift is in the character already; it still counts for Tab.
    if (ch !== 9) modifiers &= ~kShift;
    return ch | modifiers << kValueBits | kCharacterBit;
  }

  function giveKey(packed) {
    if (waiter !== null) {
      const resolve = waiter;
      waiter = null;
      resolve(packed);
    } else {
      pending.push(packed);
    }
  }

  document.getElementById('restart').addEventListener('click', () => location.reload());

  // A data file of the student's own: written under its own name into the folder the program
  // runs in (the root of its file system), where the name typed at the prompt finds it.
  const fileInput = document.getElementById('file-input');
  document.getElementById('open-file').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files[0];
    if (file === undefined) return;
    const shown = document.getElementById('file-name');
    fileInput.value = '';
    const FS = window.Module.FS;
    const path = '/' + file.name;
    // The page's own folders (examples, tmp, dev and the like) keep their names: a file of
    // the same name would have nowhere to go.
    const there = FS.analyzePath(path);
    if (there.exists && FS.isDir(there.object.mode)) {
      shown.textContent = words.nameOfAFolder.replace('%s', () => file.name);
      screen.focus();
      return;
    }
    try {
      FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      shown.textContent =
          words.notPut.replace('%s', () => file.name) + String(error.message ?? error);
      screen.focus();
      return;
    }
    shown.textContent = words.fileName + file.name;
    page.files.push(file.name);
    screen.focus();
  });

  document.addEventListener('keydown', (event) => {
    if (page.ended !== null) return;  // the restart button has the keys
    if (audio === null && window.AudioContext) audio = new AudioContext();
    else if (audio !== null && audio.state === 'suspended') audio.resume();
    const packed = packedKey(event);
    if (packed === kNoKey) return;
    event.preventDefault();
    lastKeyAt = event.timeStamp;
    giveKey(packed);
  });

  // The plot of the last partition beside the screen, drawn by the program's own plot code.
  // The program says that a partition exists and on how many features; the page asks it for
  // the picture on the features chosen for the two axes (1 and 2 at first), and again when
  // another is chosen. Nothing of the screen changes for it.
  const kPlotWords = {
    ru: { label: 'Разбиение на классы', axes: ['По горизонтали: признак ', 'По вертикали: признак '] },
    en: { label: 'The partition into classes', axes: ['Across: feature ', 'Up: feature '] },
  }[language];
  const plot = document.getElementById('plot');
  plot.setAttribute('aria-label', kPlotWords.label);
  const plotAxes = document.createElement('div');
  plotAxes.id = 'plot-axes';
  const picture = document.createElement('div');
  picture.id = 'plot-picture';
  const axisChoosers = kPlotWords.axes.map((words, k) => {
    const label = document.createElement('label');
    label.textContent = words;
    const select = document.createElement('select');
    select.id = k === 0 ? 'plot-x' : 'plot-y';
    label.appendChild(select);
    plotAxes.appendChild(label);
    select.addEventListener('change', () => {
      drawPlot();
      screen.focus();
    });
    return select;
  });
  plot.append(plotAxes, picture);
  // Hidden but in its place, so that the screen stands where it stood before any plot.
  plot.style.visibility = 'hidden';
  let plotted = null;  // the program's handle of the picture, and the features it has

  function drawPlot() {
    if (plotted === null) return;
    window.Module._ct_draw_picture(plotted.handle, Number(axisChoosers[0].value),
                                   Number(axisChoosers[1].value));
  }
  // The program's end takes the picture's source with it: the last plot stays as it stands,
  // like the last screen, and its features can no longer be changed.
  const endProgram = page.end;
  page.end = (status, message) => {
    for (const select of axisChoosers) select.disabled = true;
    plotted = null;
    endProgram(status, message);
  };
  page.pictures = 0;  // how many pictures were drawn: a test waits for the next one
  // A new partition: the features chosen stay while the same task is classified again; a
  // new task starts at 1 and 2 again.
  page.showPicture = (handle, features) => {
    for (const [k, select] of axisChoosers.entries()) {
      const chosen = Number(select.value);
      select.textContent = '';
      for (let f = 1; f <= features; ++f) select.add(new Option(String(f), String(f)));
      const keep = plotted !== null && chosen >= 1 && chosen <= features;
      select.value = String(keep ? chosen : k + 1);
    }
    plotted = { handle, features };
    plot.style.visibility = 'visible';
    drawPlot();
  };
  page.drawPicture = (text) => {
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    // The picture takes the width it is given and keeps its own shape.
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    picture.replaceChildren(document.importNode(svg, true));
    ++page.pictures;
  };
  page.hidePicture = () => {
    plotted = null;
    plot.style.visibility = 'hidden';
    picture.replaceChildren();
  };

  window.ctPage = page;
  window.Module = {
    ctPage: page,
    arguments: ['--lang=' + language],
    print: (text) => console.log(text),
    printErr: (text) => {
      console.error(text);
      page.errors.push(text);
    },
  };
})();
