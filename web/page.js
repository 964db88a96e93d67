// The page's side of the web console (src/web/web_console.cpp): draws the 80 x 25 screen the
// program hands over as 25 rows of text in #screen, and hands the program its keys: from the
// keyboard, from taps on the screen and the key row, and from the text field that brings up a
// soft keyboard. The program waits for a key through nextKey(), whose promise a key resolves;
// it says what it waits for through awaits(), from which the page offers what fits, tells the
// student in a line under the screen and announces what changed to a screen reader.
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
  // The kinds of wait, as Awaiting::Kind numbers them (src/console/console.h).
  const kAnyKey = 0, kYesNo = 1, kNumber = 2, kLine = 3, kTable = 4, kBarMenu = 5,
      kWindowMenu = 6;
  // The longest name the file name prompt takes (kMaxLineLength), and the largest file the
  // page puts into its file system (in memory: a larger one would only fail there).
  const kMaxName = 126;
  const kMaxFileBytes = 256 << 20;

  // The page's own texts in the language of the screens, from the address's ?lang= (Russian
  // unless it says en), given to the program as its --lang.
  const kLanguages = {
    ru: {
      title: 'Алгоритмы классификации без учителя — учебная программа',
      help: 'Справка', keysButton: 'Клавиши на экране',
      openFile: 'Открыть файл данных', fileName: 'Имя файла для ввода: ',
      nameOfAFolder: 'Файл «%s» не открыт: так называется папка страницы; переименуйте его',
      notPut: 'Файл «%s» не открыт: ',
      tooLarge: 'Файл «%s» не открыт: он больше 256 МБ, а страница берёт файлы до 256 МБ',
      renamed: 'Файл «%s» помещён под именем, которое можно ввести: ',
      waitForProgram: 'Программа ещё загружается: файл «%s» будет помещён, когда она загрузится',
      restart: 'Запустить снова',
      ended: 'Программа завершена.',
      typing: 'Ввод для программы',
      screen: 'Экран программы',
      menu: 'Меню программы',
      lit: '%s — выделен, пункт %d из %d',
      loading: 'Программа загружается…',
      waits: [
        'Нажмите любую клавишу или коснитесь экрана',
        'Ответьте: Y — да, N — нет (Esc — нет)',
        'Введите число и нажмите Enter; Esc — назад',
        'Введите имя файла и нажмите Enter',
        'Вводите числа в клетки; стрелки — по клеткам, Enter — дальше, Esc — конец ввода',
        'Выберите пункт: ← и →, затем Enter, или коснитесь пункта дважды',
        'Выберите алгоритм: ↑ и ↓, затем Enter, или коснитесь его дважды; Esc — назад',
      ],
      keys: [['ArrowLeft', '←', 'Влево'], ['ArrowUp', '↑', 'Вверх'], ['ArrowDown', '↓', 'Вниз'],
             ['ArrowRight', '→', 'Вправо'], ['Enter', 'Ввод', 'Ввод (Enter)'],
             ['Escape', 'Esc', 'Отмена (Esc)'], ['Backspace', '⌫', 'Стереть (Backspace)'],
             ['y', 'Y', 'Y — да'], ['n', 'N', 'N — нет']],
      giveName: 'Ввести имя',
      save: 'Сохранить', makeLink: 'Ссылка на эту задачу', linkLabel: 'Ссылка на задачу',
      earlier: 'Предыдущий экран', later: 'Следующий экран', live: 'Текущий экран',
      pagingAt: 'Экран %d из %d, только для просмотра; любая клавиша — к текущему',
      wholePlot: 'График во всё окно', backFromPlot: 'Вернуться к экрану',
      pointTip: 'Объект %d, класс %s',
      badLink: {
        noCounts: 'Ссылка не открыта: нужны objects= и features=',
        notNumber: 'Ссылка не открыта: %s=«%s» — не число',
        range: 'Ссылка не открыта: %s=%d, а можно от %d до %d',
        unknownExample: 'Ссылка не открыта: примера «%s» нет; есть %s',
        otherSite: 'Ссылка не открыта: файл «%s» не с этого сайта',
        missing: 'Ссылка не открыта: файл «%s» не получен (%s)',
        tooFew: 'Ссылка не открыта: в файле «%s» %d чисел, а задаче %d × %d нужно %d',
        value: 'Ссылка не открыта: в файле «%s» значение «%s» — не число',
        twoFiles: 'Ссылка не открыта: в ней и example=, и data=',
      },
      objectsByFeatures: '%d объектов × %d признаков',
      helpText: `<h2 id="help-title">Справка</h2>
<p>Программа показывает, шаг за шагом, как четыре алгоритма делят объекты на классы без учителя. Экран программы — 80 × 25 знаков, как в текстовом режиме; строка под ним говорит, чего ждёт программа.</p>
<h3>Клавиши</h3><dl>
<dt>Главное меню (строка сверху)</dt><dd>← и → выбирают пункт, Enter выполняет его. Касание пункта выделяет его, второе касание выполняет.</dd>
<dt>Меню алгоритмов (в окне)</dt><dd>↑ и ↓ выбирают, Enter выполняет, Esc — назад. Касание — так же.</dd>
<dt>Вопрос (Y/N)</dt><dd>Y — да, N или Esc — нет.</dd>
<dt>Числа (N, M, число классов, номера объектов)</dt><dd>Цифры, Backspace стирает, Enter — ввод, Esc — назад. Число вне допустимого стирается.</dd>
<dt>Имя файла</dt><dd>Любые буквы, Backspace стирает знак, Esc — всю строку, Enter — ввод.</dd>
<dt>Таблица признаков</dt><dd>Цифры, «-» и «.»; стрелки — по клеткам, Delete, Enter — следующая клетка, Esc — конец ввода.</dd>
<dt>Пауза</dt><dd>Любая клавиша или касание экрана.</dd>
<dt>Кнопки страницы</dt><dd>F6 переводит с экрана программы на кнопки страницы и обратно; между кнопками — Tab, нажать — Enter или пробел. Esc закрывает справку. Клавиши браузера (масштаб Ctrl + = − 0, поиск, печать, адрес, F5, F11, копирование выделенного) остаются браузеру.</dd>
<dt>Сенсорный экран</dt><dd>Кнопка «Клавиши на экране» показывает ряд клавиш и поле ввода: набранные в нём знаки уходят программе.</dd></dl>
<h3>Алгоритмы</h3><dl>
<dt>Пороговый алгоритм</dt><dd>Объекты просматриваются по одному: объект, далёкий от всех образцов больше порога, открывает новый класс. Один проход; результат зависит от порога и порядка объектов.</dd>
<dt>Алгоритм максимина</dt><dd>Новым образцом становится объект, самый далёкий от ближайшего образца. Образцы добавляются, пока это расстояние больше половины среднего расстояния между образцами.</dd>
<dt>Алгоритм К средних</dt><dd>Число классов и начальные образцы задаёт пользователь. Объекты относятся к ближайшему образцу, образцы переносятся в центры классов, пока классы не перестанут меняться.</dd>
<dt>Алгоритм Спектр</dt><dd>Объекты выстраиваются в одну последовательность по потенциальной функции. Последовательность режется там, где потенциал падает вдвое и больше.</dd></dl>
<h3>Примеры</h3><p>Задайте в «Новой задаче» N и M примера, ответьте Y на оба вопроса о файле и введите его имя.</p><ul id="examples"></ul>`,
    },
    en: {
      title: 'Classification algorithms without a teacher — a teaching program',
      help: 'Help', keysButton: 'On-screen keys',
      openFile: 'Open a data file', fileName: 'File name to type: ',
      nameOfAFolder: 'The file "%s" was not opened: a folder of the page has that name;'
          + ' rename it',
      notPut: 'The file "%s" was not opened: ',
      tooLarge: 'The file "%s" was not opened: it is over 256 MB, and the page takes files'
          + ' of up to 256 MB',
      renamed: 'The file "%s" was put in under a name that can be typed: ',
      waitForProgram: 'The program is still loading: the file "%s" will be put in once it has'
          + ' loaded',
      restart: 'Start again',
      ended: 'The program has ended.',
      typing: 'Typing for the program',
      screen: 'The program\'s screen',
      menu: 'The program\'s menu',
      lit: '%s — highlighted, item %d of %d',
      loading: 'The program is loading…',
      waits: [
        'Press any key or tap the screen',
        'Answer Y for yes or N for no (Esc: no)',
        'Type a number and press Enter; Esc goes back',
        'Type the file name and press Enter',
        'Type numbers into the cells; arrows move between them, Enter goes on, Esc ends',
        'Choose an item: Left and Right, then Enter, or tap the item twice',
        'Choose an algorithm: Up and Down, then Enter, or tap it twice; Esc goes back',
      ],
      keys: [['ArrowLeft', '←', 'Left'], ['ArrowUp', '↑', 'Up'], ['ArrowDown', '↓', 'Down'],
             ['ArrowRight', '→', 'Right'], ['Enter', 'Enter', 'Enter'],
             ['Escape', 'Esc', 'Escape'], ['Backspace', '⌫', 'Backspace'],
             ['y', 'Y', 'Y: yes'], ['n', 'N', 'N: no']],
      giveName: 'Type the name',
      save: 'Save', makeLink: 'Link to this task', linkLabel: 'Link to the task',
      earlier: 'Previous screen', later: 'Next screen', live: 'Live screen',
      pagingAt: 'Screen %d of %d, to read only; any key goes back to the live one',
      wholePlot: 'Plot over the whole window', backFromPlot: 'Back to the screen',
      pointTip: 'Object %d, class %s',
      badLink: {
        noCounts: 'The link was not opened: it needs objects= and features=',
        notNumber: 'The link was not opened: %s="%s" is not a number',
        range: 'The link was not opened: %s=%d, and it may be %d to %d',
        unknownExample: 'The link was not opened: there is no example "%s"; there are %s',
        otherSite: 'The link was not opened: the file "%s" is not on this site',
        missing: 'The link was not opened: the file "%s" did not come (%s)',
        tooFew: 'The link was not opened: the file "%s" holds %d numbers, and a %d x %d task'
            + ' needs %d',
        value: 'The link was not opened: in the file "%s" the value "%s" is not a number',
        twoFiles: 'The link was not opened: it has both example= and data=',
      },
      objectsByFeatures: '%d objects × %d features',
      helpText: `<h2 id="help-title">Help</h2>
<p>The program shows, step by step, how four algorithms divide objects into classes without a teacher. Its screen is 80 × 25 characters, as in text mode; the line under it says what the program waits for.</p>
<h3>Keys</h3><dl>
<dt>Main menu (the bar at the top)</dt><dd>Left and Right choose an item, Enter runs it. A tap on an item highlights it, a second tap runs it.</dd>
<dt>Algorithm menu (in a window)</dt><dd>Up and Down choose, Enter runs, Esc goes back. Taps work the same.</dd>
<dt>Question (Y/N)</dt><dd>Y is yes, N or Esc is no.</dd>
<dt>Numbers (N, M, the class count, object numbers)</dt><dd>Digits, Backspace erases, Enter enters, Esc goes back. A number out of range is erased.</dd>
<dt>File name</dt><dd>Any letters, Backspace erases one, Esc the whole line, Enter enters.</dd>
<dt>Feature table</dt><dd>Digits, "-" and "."; arrows move between cells, Delete, Enter goes to the next cell, Esc ends the input.</dd>
<dt>Pause</dt><dd>Any key or a tap on the screen.</dd>
<dt>The page's buttons</dt><dd>F6 moves from the program's screen to the page's buttons and back; Tab moves between buttons, Enter or Space presses one. Esc closes the help. The browser's keys (zoom Ctrl + = - 0, find, print, address bar, F5, F11, copying a selection) stay the browser's.</dd>
<dt>Touch screens</dt><dd>The button "On-screen keys" shows a row of keys and a text field: what is typed there goes to the program.</dd></dl>
<h3>Algorithms</h3><dl>
<dt>Threshold algorithm</dt><dd>The objects are taken one by one: an object farther than the threshold from every prototype opens a new class. One pass; the result depends on the threshold and on the order of the objects.</dd>
<dt>Maximin algorithm</dt><dd>The object farthest from its nearest prototype becomes a new prototype. Prototypes are added while that distance exceeds half the mean distance between the prototypes.</dd>
<dt>K-means algorithm</dt><dd>The user gives the number of classes and the initial prototypes. Objects go to their nearest prototype and prototypes move to their classes' centres until the classes stop changing.</dd>
<dt>Spectrum algorithm</dt><dd>The objects are put in one sequence by a potential function. The sequence is cut where the potential drops by half or more.</dd></dl>
<h3>Examples</h3><p>Give the example's N and M in "New task", answer Y to both questions about the file and type its name.</p><ul id="examples"></ul>`,
    },
  };
  const asked = new URLSearchParams(location.search).get('lang');
  const language = Object.hasOwn(kLanguages, asked ?? '') ? asked : 'ru';
  const words = kLanguages[language];
  const $ = (id) => document.getElementById(id);
  const fill = (text, ...values) => {
    let k = 0;
    return text.replace(/%[sd]/g, () => String(values[k++]));
  };
  document.documentElement.lang = language;
  document.title = words.title;
  $('open-file').textContent = words.openFile;
  $('restart').textContent = words.restart;
  $('help-button').textContent = words.help;
  $('keys-button').textContent = words.keysButton;
  for (const id of ['save', 'earlier', 'later', 'live']) $(id).textContent = words[id];
  $('make-link').textContent = words.makeLink;
  $('link-out').setAttribute('aria-label', words.linkLabel);
  $('typing').setAttribute('aria-label', words.typing);
  $('menu-mirror').setAttribute('aria-label', words.menu);
  $('status').textContent = words.loading;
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

  // The heights of the controls and of the bar under the screen, which the screen's size
  // leaves room for; and the screen's top left corner on a device pixel (its rows are whole
  // device pixels high), the frame's outer margins taking the fraction that the controls
  // above it leave.
  const frame = $('frame');
  const layOut = () => {
    for (const [id, name] of [['controls', '--controls-height'], ['below', '--below-height']])
      document.body.style.setProperty(name, $(id).getBoundingClientRect().height + 'px');
    const ratio = window.devicePixelRatio || 1;
    for (const [side, other, edge] of [['Top', 'Bottom', 'top'], ['Left', 'Right', 'left']]) {
      frame.style['margin' + side] = frame.style['margin' + other] = '';
      const at = $('screen').getBoundingClientRect()[edge] * ratio;
      const off = (Math.ceil(at - 1e-3) - at) / ratio;
      frame.style['margin' + side] = `calc(0.5rem + ${off}px)`;
      frame.style['margin' + other] = `calc(0.5rem - ${off}px)`;
    }
  };
  const observer = new ResizeObserver(layOut);

  // One of the screen's own pixels in CSS pixels, for the rows' height (index.html), again
  // whenever the ratio changes (the page zoomed, or moved to another screen): a query of the
  // ratio tells of its change, and a resize is looked at too, for a browser that leaves the
  // query silent.
  let ratioQuery = null;
  function followDevicePixel() {
    const ratio = window.devicePixelRatio || 1;
    document.documentElement.style.setProperty('--device-px', `${1 / ratio}px`);
    ratioQuery?.removeEventListener('change', followDevicePixel);
    ratioQuery = matchMedia(`(resolution: ${ratio}dppx)`);
    ratioQuery.addEventListener('change', followDevicePixel);
    layOut();
  }
  followDevicePixel();
  window.addEventListener('resize', followDevicePixel);

  const screen = $('screen');
  screen.setAttribute('aria-label', words.screen);
  for (const id of ['controls', 'below', 'screen']) observer.observe($(id));
  const rows = [];
  for (let r = 0; r < kHeight; ++r) {
    const row = document.createElement('div');
    row.className = 'row';
    row.textContent = ' '.repeat(kWidth);
    screen.appendChild(row);
    rows.push(row);
  }

  // Characters the page's font surely has (the ranges of web/font_subset.py and the menus'
  // arrows) are drawn as text; any other stands in a box of one cell (index.html), so that
  // a fallback font of another width cannot move the rest of its row.
  const kOwnFont =
      /[\u0020-\u007E\u00A0\u00A4\u00AB\u00B0\u00B7\u00BB\u0400-\u045F\u2116\u2190-\u2193\u2219\u221A\u2500-\u25A0]/u;

  let shownCells = null;
  let shownCursor = null;  // [col, row] of the cursor drawn, or null

  // One row as runs of cells of the same colours; the cursor's cell a run of its own.
  function drawRow(r, cells, cursorCol) {
    const row = rows[r];
    row.textContent = '';
    let run = '';
    let runLook = -1;
    let runCursor = false;
    let span = null;
    const flush = () => {
      if (run === '') return;
      span.append(run);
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
        span = document.createElement('span');
        span.className = 'f' + ((look >> 21) & 15) + ' b' + ((look >> 25) & 7) +
            (isCursor ? ' cursor' : '');
        row.appendChild(span);
      }
      const ch = String.fromCodePoint(cell & ((1 << kValueBits) - 1));
      if (kOwnFont.test(ch)) {
        run += ch;
      } else {
        flush();
        const box = document.createElement('i');
        box.textContent = ch;
        span.appendChild(box);
      }
    }
    flush();
  }

  // The cursor blinks by a timer of the page (a CSS animation would keep the browser drawing
  // every frame while the page is idle); it is lit again with every drawing.
  let blinking = null;
  const blink = (on) => {
    clearInterval(blinking);
    screen.classList.remove('dark');
    blinking = on ? setInterval(() => screen.classList.toggle('dark'), 500) : null;
  };

  const pending = [];  // key events received while the program was not waiting
  let waiter = null;   // resolves the program's wait for a key
  let lastKeyAt = null;  // the time of the last key event not yet followed by a drawing
  let audio = null;
  let tone = null;
  // What the program waits for (awaits()), and the rows last announced.
  let awaiting = null;
  let announced = null;
  // The screens kept at the run's pauses (paging below), and the earlier one shown, if any.
  let viewing = null;
  let pauseToKeep = false;
  // The keys a link types for the student, a step for each wait (links below).
  const script = [];

  // The page's records of its drawings, keys and tones grow with every key; each keeps its
  // last kKept entries at the least and 2 x kKept at the most, so that a long session's
  // memory stays bounded while a test still reads the entries of its own few keys in order.
  const kKept = 1000;
  const keep = (list, entry) => {
    list.push(entry);
    if (list.length >= 2 * kKept) list.splice(0, list.length - kKept);
  };

  const page = {
    presented: 0,  // how many screens were drawn: a test waits for the next one
    firstDrawn: null,  // when the first screen was drawn (ms from the navigation's start)
    keyToScreen: [],   // for each key that changed the screen, ms from its event to the drawing
    errors: [],    // what the program wrote to standard error
    files: [],     // the names of the files the student put into the page
    language,      // the language the program was started in
    blink,         // the cursor's timer stopped (false) or started again, for a screenshot

    present(cells, col, row, visible) {
      const cursor = visible ? [col - 1, row - 1] : null;
      // An earlier screen stands: the live one is kept, to be drawn on the way back.
      for (let r = 0; r < kHeight && viewing === null; ++r) {
        let changed = shownCells === null ||
            (shownCursor !== null && shownCursor[1] === r) || (cursor !== null && cursor[1] === r);
        for (let c = 0; !changed && c < kWidth; ++c)
          changed = cells[r * kWidth + c] !== shownCells[r * kWidth + c];
        if (changed) drawRow(r, cells, cursor !== null && cursor[1] === r ? cursor[0] : -1);
      }
      shownCells = Uint32Array.from(cells);
      shownCursor = cursor;
      if (viewing === null) blink(cursor !== null);
      ++page.presented;
      const now = performance.now();
      if (page.firstDrawn === null) page.firstDrawn = now;
      if (lastKeyAt !== null) keep(page.keyToScreen, now - lastKeyAt);
      // When this drawing was painted, for the benchmark (bench/web_bench.py): one entry per
      // drawing in page.painted, in order, its number (from 0), its time (ms from the
      // navigation's start) and the ms since the key that led to it. A requestAnimationFrame callback runs as the frame that shows
      // the drawing begins, before that frame's style, layout and paint; a task posted from
      // it runs once they are done, so its time is that of the painted screen, not of the
      // changed rows alone. Until the font has come, the browser paints the text invisible.
      const painted = (page.painted ??= []);
      const drawing = page.presented - 1;
      const keyAt = lastKeyAt;
      fontLoaded.then(() => requestAnimationFrame(() => setTimeout(() => {
        const at = performance.now();
        keep(painted, { drawing, at, sinceKey: keyAt === null ? null : at - keyAt });
      })));
      lastKeyAt = null;
    },
    // Whether the program waits for a key: a test's sign that the screen is complete.
    waiting: false,
    nextKey() {
      if (pauseToKeep) keepPause();
      pauseToKeep = false;
      if (pending.length === 0 && script.length > 0) typeNext();
      if (pending.length > 0) return Promise.resolve(pending.shift());
      announce();
      page.waiting = true;
      return new Promise((resolve) => { waiter = resolve; });
    },
    // The codes the program has read, in order, for a test to compare with the terminal's.
    codesRead: [],
    keyRead(code) {
      keep(page.codesRead, code);
    },
    takeKey() {
      return pending.length > 0 ? pending.shift() : kNoKey;
    },
    // What the program waits for: the kind of wait, and for a menu its items as [column,
    // row, length] (from 1) with the lit one.
    awaits(kind, count, lit, places) {
      const items = [];
      for (let i = 0; i < count; ++i) items.push(Array.from(places.slice(3 * i, 3 * i + 3)));
      awaiting = { kind, lit, items };
      page.awaiting = awaiting;
      pauseToKeep = kind === kAnyKey;
      keptAtWait = false;
      showPaging();
      $('status').textContent = words.waits[kind] ?? '';
      const typing = $('typing');
      const typed = kind === kNumber || kind === kLine || kind === kTable;
      typing.disabled = !typed;
      typing.inputMode = kind === kNumber ? 'numeric' : 'text';
      if (!typed && document.activeElement === typing) screen.focus();
    },
    // Each tone asked for: its pitch, when it began and ended (performance.now(), ms), and
    // whether it sounded (browsers allow no sound before the first key).
    tones: [],

    sound(hertz) {
      page.noSound();
      const record = { hertz, start: performance.now(), end: null, sounded: audio !== null };
      keep(page.tones, record);
      if (audio === null) return;
      tone = audio.createOscillator();
      tone.type = 'square';
      tone.frequency.value = hertz;
      const gain = audio.createGain();
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      audio.resume();
      tone.start();
    },
    // The program has ended: the last screen stays, the message beside the button that starts
    // the program again (a fresh page: the program's state begins anew).
    ended: null,
    end(status, message) {
      page.ended = { status, message };
      blink(false);
      document.body.classList.add('ended');
      $('status').textContent = words.ended;
      $('end-message').textContent = message;
      $('end').hidden = false;
      $('typing').disabled = true;
      $('restart').focus();
    },
    noSound() {
      const last = page.tones[page.tones.length - 1];
      if (last !== undefined && last.end === null) last.end = performance.now();
      if (tone !== null) {
        tone.stop();
        audio.suspend();
      }
      tone = null;
    },
  };

  // The text of a row for a listener: no frame lines, no runs of blanks.
  const spoken = (text) => text.replace(/[\u2500-\u257F]/g, ' ').replace(/\s+/g, ' ').trim();
  const rowText = (r) => rows[r].textContent;

  // The menu's lit item in the accessibility tree (a list box whose options mirror the
  // items), and what changed since the last wait said in #announce: the rows whose text
  // changed and, at a menu, the lit item with its state.
  function announce() {
    const now = rows.map((_, r) => rowText(r));
    const said = [];
    for (let r = 0; r < kHeight; ++r) {
      if (announced !== null && announced[r] === now[r]) continue;
      const text = spoken(now[r]);
      if (text !== '') said.push(text);
    }
    const mirror = $('menu-mirror');
    const menu = awaiting !== null && (awaiting.kind === kBarMenu || awaiting.kind === kWindowMenu);
    if (menu) {
      const names = awaiting.items.map(([col, row, length]) =>
        spoken(Array.from(now[row - 1]).slice(col - 1, col - 1 + length).join('')));
      const options = names.map((name, i) => {
        const option = document.createElement('div');
        option.setAttribute('role', 'option');
        option.setAttribute('aria-selected', String(i + 1 === awaiting.lit));
        option.textContent = name;
        option.addEventListener('click', () => chooseItem(i + 1));
        return option;
      });
      mirror.replaceChildren(...options);
      // The menu's own rows said once, when it comes; an arrow then changes only colours.
      const item = names[awaiting.lit - 1];
      said.push(fill(words.lit, item, awaiting.lit, names.length));
      page.litItem = item;
    } else {
      mirror.replaceChildren();
    }
    announced = now;
    const text = said.join('\n');
    if (text !== '') $('announce').textContent = text;
  }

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
  const keyOf = (key) => packedKey({ key, shiftKey: false, altKey: false, ctrlKey: false });

  function giveKey(packed) {
    if (page.ended !== null) return;
    giveLineKey(packed);
    // The audio is made with the first key (browsers allow no sound before one), and runs
    // only while a tone sounds: a running context keeps a thread of the browser playing
    // silence, which was most of the idle page's time.
    if (audio === null && window.AudioContext) {
      audio = new AudioContext();
      audio.suspend();
    }
    if (waiter !== null) {
      const resolve = waiter;
      waiter = null;
      page.waiting = false;
      resolve(packed);
    } else {
      pending.push(packed);
    }
  }
  const giveText = (text) => {
    for (const ch of text) giveKey(ch === '\n' ? keyOf('Enter') : keyOf(ch));
  };

  // A menu's item `item` chosen by a tap: the keys that a keyboard would give, the arrows to
  // it and then Enter once it is lit.
  function chooseItem(item) {
    if (awaiting === null) return;
    const { kind, lit, items } = awaiting;
    if (kind !== kBarMenu && kind !== kWindowMenu) return;
    if (item === lit) {
      giveKey(keyOf('Enter'));
      return;
    }
    const steps = (item - lit + items.length) % items.length;
    for (let k = 0; k < steps; ++k) giveKey(keyOf(kind === kBarMenu ? 'ArrowRight' : 'ArrowDown'));
  }

  // A tap or a click on the screen: at a pause a key; on a menu's item that item; where the
  // program waits for typing, the text field for the soft keyboard.
  screen.addEventListener('click', (event) => {
    if (viewing !== null) {
      showLive();
      return;
    }
    if (awaiting === null || page.ended !== null) return;
    const box = rows[0].getBoundingClientRect();
    const col = Math.floor((event.clientX - box.left) / (box.width / kWidth)) + 1;
    const row = Math.floor((event.clientY - box.top) / box.height) + 1;
    if (awaiting.kind === kAnyKey) {
      giveKey(keyOf('Enter'));
    } else if (awaiting.kind === kBarMenu || awaiting.kind === kWindowMenu) {
      const at = awaiting.items.findIndex(([c, r, length]) =>
        r === row && col >= c && col < c + length);
      if (at >= 0) chooseItem(at + 1);
    } else if (!$('typing').disabled && document.body.classList.contains('keys-shown')) {
      $('typing').focus();
    }
  });

  // The key row: the keys a touch screen lacks, labelled in the page's language.
  const typing = $('typing');
  for (const [key, label, name] of words.keys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.setAttribute('aria-label', name);
    button.dataset.key = key;
    button.addEventListener('click', () => {
      if (viewing !== null) {
        showLive();
        return;
      }
      giveKey(keyOf(key));
      if (!typing.disabled) typing.focus();
    });
    $('keys').appendChild(button);
  }
  const showKeys = (shown) => {
    document.body.classList.toggle('keys-shown', shown);
    $('keys-button').setAttribute('aria-pressed', String(shown));
  };
  const touchScreen = matchMedia('(pointer: coarse)');
  showKeys(touchScreen.matches);
  touchScreen.addEventListener('change', () => showKeys(touchScreen.matches));
  $('keys-button').addEventListener('click', () =>
    showKeys(!document.body.classList.contains('keys-shown')));

  // The text field: each character typed or inserted (a soft keyboard's, an input method's)
  // goes to the program as its key, and the field stays empty; Enter, Esc, Backspace and the
  // arrows go as keys.
  typing.addEventListener('input', (event) => {
    if (event.isComposing) return;
    giveText(typing.value);
    typing.value = '';
  });
  typing.addEventListener('compositionend', () => {
    giveText(typing.value);
    typing.value = '';
  });

  // The help panel, with the examples in the page's file system once the program has them.
  const help = $('help');
  help.innerHTML = words.helpText;
  const showHelp = (shown) => {
    help.hidden = !shown;
    $('help-button').setAttribute('aria-expanded', String(shown));
    (shown ? help : $('help-button')).focus();
  };
  $('help-button').addEventListener('click', () => showHelp(help.hidden));
  help.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    showHelp(false);
  });
  function listExamples(FS) {
    const list = $('examples');
    for (const name of FS.readdir('/examples').sort()) {
      const size = name.match(/-(\d+)x(\d+)\.txt$/);
      if (size === null) continue;
      const path = 'examples/' + name;
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = words.giveName;
      button.setAttribute('aria-label', `${words.giveName}: ${path}`);
      // At the file name prompt the name goes to the program; elsewhere it stands in the
      // file line, to be typed there.
      button.addEventListener('click', () => {
        $('file-name').textContent = words.fileName + path;
        if (awaiting?.kind === kLine) {
          giveText(path);
          showHelp(false);
          screen.focus();
        }
      });
      item.append(`${path} — ${fill(words.objectsByFeatures, size[1], size[2])} `, button);
      list.appendChild(item);
    }
  }

  $('restart').addEventListener('click', () => location.reload());

  // The file system is there once the program's runtime is: a file chosen before waits.
  let fileSystem = null;
  let waitingFile = null;
  // A character the file name prompt takes (the program's line input: no control code, no
  // invisible character), and a name made of them alone, as long as the prompt takes.
  const typeable = (ch) => !/[\0-\x1f\x7f-\x9f\u00a0\u00ad\u034f\u061c\u115f\u1160\u1680\u17b4\u17b5\u180b-\u180f\u2000-\u200f\u2028-\u202f\u205f-\u206f\u3000\u3164\ue000-\uf8ff\ufdd0-\ufdef\ufe00-\ufe0f\ufeff\uffa0\ufff0-\uffff]/u.test(ch);
  function typeableName(name) {
    let points = Array.from(name, (ch) => typeable(ch) ? ch : '_');
    if (points.length > kMaxName) {
      const dot = points.lastIndexOf('.');
      const ending = dot > 0 && points.length - dot <= 10 ? points.slice(dot) : [];
      points = points.slice(0, kMaxName - ending.length).concat(ending);
    }
    return points.join('');
  }

  // A data file of the student's own: written under its own name (or one that can be typed)
  // into the folder the program runs in (the root of its file system), where the name typed
  // at the prompt finds it.
  async function putFile(file) {
    const shown = $('file-name');
    if (file.size > kMaxFileBytes) {
      shown.textContent = fill(words.tooLarge, file.name);
      return;
    }
    const FS = fileSystem;
    const name = typeableName(file.name);
    const path = '/' + name;
    // The page's own folders (examples, tmp, dev and the like) keep their names: a file of
    // the same name would have nowhere to go.
    const there = FS.analyzePath(path);
    if (there.exists && FS.isDir(there.object.mode)) {
      shown.textContent = fill(words.nameOfAFolder, file.name);
      return;
    }
    try {
      FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      shown.textContent = fill(words.notPut, file.name) + String(error.message ?? error);
      return;
    }
    shown.textContent = name === file.name ? words.fileName + name :
      fill(words.renamed, file.name) + name;
    page.files.push(name);
  }
  const fileInput = $('file-input');
  $('open-file').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files[0];
    if (file === undefined) return;
    fileInput.value = '';
    if (fileSystem === null) {
      waitingFile = file;
      $('file-name').textContent = fill(words.waitForProgram, file.name);
    } else {
      await putFile(file);
    }
    screen.focus();
  });

  // Keys: the program's while the screen (or nothing else) has the focus, the text field's
  // own typing aside; the browser keeps its own (zoom, find, print, the address bar, reload,
  // full screen, copying a selection). F6 goes between the screen and the page's controls,
  // a key that the program has no use for.
  const kBrowserKeys = new Set(['=', '+', '-', '0', 'p', 'f', 'l', 'P', 'F', 'L']);
  const browsers = (event) =>
    ((event.ctrlKey || event.metaKey) && !event.altKey && kBrowserKeys.has(event.key)) ||
    (event.key === 'F5' || event.key === 'F11') && !event.shiftKey && !event.altKey &&
        !event.ctrlKey ||
    (event.ctrlKey && (event.key === 'c' || event.key === 'C') &&
        String(getSelection()) !== '');
  document.addEventListener('keydown', (event) => {
    if (browsers(event)) return;
    const target = event.target;
    const onScreen = target === screen || target === document.body ||
        target === document.documentElement;
    if (event.key === 'F6' && !event.shiftKey && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      if (onScreen || target === typing) $('help-button').focus();
      else screen.focus();
      return;
    }
    if (page.ended !== null) return;  // the restart button has the keys
    if (target === typing) {
      // A character comes through the field's input; the keys without one go as keys.
      if (!(event.key in kNamedKeys) && !(event.key in kCharacterKeys)) return;
    } else if (!onScreen) {
      return;  // a control of the page: Enter and Space press it, Tab leaves it
    }
    const packed = packedKey(event);
    if (packed === kNoKey) return;
    event.preventDefault();
    if (viewing !== null) {
      showLive();  // the key only goes back to the live screen
      return;
    }
    lastKeyAt = event.timeStamp;
    giveKey(packed);
  });

  // The plot beside the screen, drawn by the program's own plot code: while a run shows its
  // pages, of the pass on display (the program says which page stands), then of the final
  // partition. The program says that a picture exists and on how many features; the page
  // asks for it on the features chosen for the two axes (1 and 2 at first), laid out for the
  // box it has in CSS pixels, and again when another feature is chosen, a page stands or the
  // box changes. Nothing of the screen changes for it.
  const kPlotWords = {
    ru: { label: 'Разбиение на классы', axes: [['По горизонтали: ', '→ ', 'признак '],
                                                ['По вертикали: ', '↑ ', 'признак ']] },
    en: { label: 'The partition into classes', axes: [['Across: ', '→ ', 'feature '],
                                                      ['Up: ', '↑ ', 'feature ']] },
  }[language];
  const plot = $('plot');
  plot.setAttribute('aria-label', kPlotWords.label);
  const plotTools = document.createElement('div');
  plotTools.id = 'plot-tools';
  const plotAxes = document.createElement('div');
  plotAxes.id = 'plot-axes';
  const picture = document.createElement('div');
  picture.id = 'plot-picture';
  const earlierPicture = document.createElement('div');
  earlierPicture.id = 'plot-earlier';
  earlierPicture.hidden = true;
  const axisChoosers = kPlotWords.axes.map((words, k) => {
    // The axis in words, or in a narrow window as an arrow.
    const label = document.createElement('label');
    for (const [text, look] of [[words[0], 'axis-words'], [words[1], 'axis-arrow']]) {
      const part = document.createElement('span');
      part.className = look;
      part.textContent = text;
      label.append(part);
    }
    label.append(words[2]);
    const select = document.createElement('select');
    select.id = k === 0 ? 'plot-x' : 'plot-y';
    label.appendChild(select);
    plotAxes.appendChild(label);
    select.addEventListener('change', drawPlot);
    return select;
  });
  const whole = document.createElement('button');
  whole.type = 'button';
  whole.id = 'plot-whole';
  whole.textContent = words.wholePlot;
  whole.addEventListener('click', () => {
    const on = document.body.classList.toggle('plot-whole');
    whole.textContent = on ? words.backFromPlot : words.wholePlot;
    whole.setAttribute('aria-pressed', String(on));
  });
  plotTools.append(plotAxes, whole);
  plot.append(plotTools, picture, earlierPicture);
  // Hidden but in its place, so that the screen stands where it stood before any plot.
  plot.style.visibility = 'hidden';
  let plotted = null;  // the program's handle of the picture, the features it has, the page
  let shownPicture = null;  // the SVG text of the live picture, for the screens kept

  // The picture's box in whole CSS pixels, within the box: drawn at no less than its size.
  const pictureBox = () => {
    const box = picture.getBoundingClientRect();
    return [Math.floor(box.width), Math.floor(box.height)];
  };
  function drawPlot() {
    if (plotted === null || plotted.stage === null) return;
    const [kind, pass] = plotted.stage;
    window.Module._ct_draw_picture(plotted.handle, Number(axisChoosers[0].value),
                                   Number(axisChoosers[1].value), kind, pass,
                                   ...pictureBox());
  }
  // A box of another size is laid out anew, once a frame.
  let redraw = 0;
  new ResizeObserver(() => {
    cancelAnimationFrame(redraw);
    redraw = requestAnimationFrame(drawPlot);
  }).observe(picture);
  // The program's end takes the picture's source with it: the last plot stays as it stands,
  // like the last screen, and its features can no longer be changed.
  const endProgram = page.end;
  page.end = (status, message) => {
    for (const select of axisChoosers) select.disabled = true;
    plotted = null;
    offered = null;
    $('save').disabled = true;
    endProgram(status, message);
  };
  page.pictures = 0;  // how many pictures were drawn: a test waits for the next one
  // A new picture: the features chosen stay while the same task is classified again; a new
  // task starts at 1 and 2 again. One that follows a run's pages waits for its first page.
  page.showPicture = (handle, features, passes) => {
    for (const [k, select] of axisChoosers.entries()) {
      const chosen = Number(select.value);
      select.textContent = '';
      for (let f = 1; f <= features; ++f) select.add(new Option(String(f), String(f)));
      const keep = chosen >= 1 && chosen <= features && select.options.length > 0 &&
          keptAxes === features;
      select.value = String(keep ? chosen : k + 1);
    }
    keptAxes = features;
    plotted = { handle, features, stage: passes ? null : [-1, 0] };
    drawPlot();
  };
  let keptAxes = 0;
  page.pageStands = (kind, pass) => {
    if (plotted === null) return;
    plotted.stage = [kind, pass];
    drawPlot();
  };
  page.drawPicture = (text) => {
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    // The picture takes the room it is given; laid out for that room, it is drawn at one
    // pixel of its own to a CSS pixel.
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    picture.replaceChildren(document.importNode(svg, true));
    plot.style.visibility = 'visible';
    shownPicture = text;
    $('print-plot').innerHTML = text;
    ++page.pictures;
  };
  page.hidePicture = () => {
    plotted = null;
    shownPicture = null;
    plot.style.visibility = 'hidden';
    picture.replaceChildren();
    $('print-plot').replaceChildren();
  };
  // A point's number on pointing (its title) or on a tap, where the plot had no room for it.
  const tip = document.createElement('div');
  tip.id = 'point-tip';
  tip.hidden = true;
  document.body.appendChild(tip);
  plot.addEventListener('click', (event) => {
    const point = event.target.closest('[data-object]');
    tip.hidden = point === null;
    if (point === null) return;
    tip.textContent = fill(words.pointTip, point.dataset.object, point.dataset.class);
    tip.style.left = `${event.clientX + 8}px`;
    tip.style.top = `${event.clientY - 24}px`;
  });

  // The screens of the run's pauses, each with its plot as it stood: the buttons (and a swipe)
  // go through them read-only, a third button or any key goes back to the live screen. The
  // print sheet holds them too.
  const kept = [];
  page.kept = kept;
  function keepPause() {
    if (shownCells === null) return;
    kept.push({ cells: Uint32Array.from(shownCells), picture: shownPicture });
    keptAtWait = true;
    const pre = document.createElement('pre');
    pre.textContent = rows.map((row) => row.textContent.replace(/ +$/, '')).join('\n')
        .replace(/\n+$/, '');
    $('print-screens').appendChild(pre);
    showPaging();
  }
  // At a pause the live screen is the one kept last: the one before it is the previous.
  let keptAtWait = false;
  const lastEarlier = () => kept.length - (keptAtWait ? 2 : 1);
  function showPaging() {
    $('earlier').disabled = viewing === null ? lastEarlier() < 0 : viewing === 0;
    $('later').disabled = viewing === null;
    $('live').hidden = viewing === null;
    $('paging-at').textContent = viewing === null ? '' :
      fill(words.pagingAt, viewing + 1, kept.length);
    document.body.classList.toggle('viewing', viewing !== null);
  }
  function showKept(at) {
    viewing = at;
    const entry = kept[at];
    for (let r = 0; r < kHeight; ++r) drawRow(r, entry.cells, -1);
    blink(false);
    picture.hidden = true;
    earlierPicture.hidden = false;
    earlierPicture.innerHTML = entry.picture ?? '';
    earlierPicture.querySelector('svg')?.removeAttribute('width');
    earlierPicture.querySelector('svg')?.removeAttribute('height');
    plot.style.visibility = entry.picture === null ? 'hidden' : 'visible';
    showPaging();
  }
  function showLive() {
    viewing = null;
    if (shownCells !== null) {
      for (let r = 0; r < kHeight; ++r)
        drawRow(r, shownCells, shownCursor !== null && shownCursor[1] === r ? shownCursor[0] : -1);
    }
    blink(shownCursor !== null);
    picture.hidden = false;
    earlierPicture.hidden = true;
    plot.style.visibility = shownPicture === null ? 'hidden' : 'visible';
    showPaging();
    screen.focus();
  }
  page.showLive = showLive;
  const earlier = () => {
    if ($('earlier').disabled) return;
    showKept(viewing === null ? lastEarlier() : viewing - 1);
  };
  const later = () => {
    if (viewing === null) return;
    if (viewing < lastEarlier()) showKept(viewing + 1);
    else showLive();
  };
  $('earlier').addEventListener('click', earlier);
  $('later').addEventListener('click', later);
  $('live').addEventListener('click', showLive);
  let swipeFrom = null;
  $('frame').addEventListener('touchstart', (event) => {
    swipeFrom = event.touches.length === 1 ? [event.touches[0].clientX, event.touches[0].clientY] : null;
  }, { passive: true });
  $('frame').addEventListener('touchend', (event) => {
    if (swipeFrom === null) return;
    const dx = event.changedTouches[0].clientX - swipeFrom[0];
    const dy = event.changedTouches[0].clientY - swipeFrom[1];
    swipeFrom = null;
    if (Math.abs(dx) < 60 || Math.abs(dx) < 2 * Math.abs(dy)) return;
    event.preventDefault();  // no tap after the swipe
    if (dx > 0) earlier(); else later();
  });

  // The run to save: the program hands its files as the report program writes them, each
  // downloaded under the algorithm's name and the task's (kmeans-iris-45x4.txt).
  let offered = null;
  let taskName = null;  // the name of the task's file, as the student (or a link) typed it
  let task = null;      // the task in hand, for its link
  page.offerRun = (handle, name) => {
    offered = name === '' ? null : { handle, name };
    $('save').disabled = offered === null;
  };
  page.savedRun = (text, json, svg) => {
    const stem = (taskName ?? `task-${task?.n}x${task?.m}`).replace(/^.*\//, '')
        .replace(/\.[^.]*$/, '');
    const files = [[text, 'txt', 'text/plain'], [json, 'json', 'application/json'],
                   [svg, 'svg', 'image/svg+xml']];
    page.saved = [];
    for (const [contents, ending, type] of files) {
      const name = `${offered.name}-${stem}.${ending}`;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([contents], { type: type + ';charset=utf-8' }));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      page.saved.push(name);
    }
  };
  $('save').addEventListener('click', () => {
    if (offered === null) return;
    window.Module._ct_save_run(offered.handle, Number(axisChoosers[0].value),
                               Number(axisChoosers[1].value));
  });
  // The name of the file typed at the file name prompt: the line given while it waits.
  let line = '';
  const giveLineKey = (packed) => {
    if (awaiting?.kind !== kLine || (packed & kCharacterBit) === 0) return;
    const ch = packed & ((1 << kValueBits) - 1);
    if (ch === 13) taskName = line;
    else if (ch === 8) line = Array.from(line).slice(0, -1).join('');
    else if (ch === 27) line = '';
    else if (ch >= 32) line += String.fromCodePoint(ch);
  };
  page.taskTaken = (n, m, values) => {
    task = n > 0 ? { n, m, values } : null;
    keptAxes = 0;
    if (task === null) taskName = null;
    $('make-link').disabled = task === null;
    line = '';
  };

  // Links: ?example=NAME or ?data=ADDRESS (a file of this site), or a task carried after #
  // (file=, name=), each with objects=N and features=M. The file goes into the page's files
  // and the page types the dialogue of the new task for the student, each screen shown as
  // it comes, to the main menu with the task loaded. A link that cannot open a task says why
  // in one line, and the page starts as usual.
  const kNumberText = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
  async function linkedTask() {
    const query = new URLSearchParams(location.search);
    const carried = new URLSearchParams(location.hash.slice(1));
    const from = carried.has('file') ? carried : query;
    const example = query.get('example'), data = query.get('data');
    if (!from.has('file') && example === null && data === null) return null;
    const bad = words.badLink;
    if (example !== null && data !== null) throw fill(bad.twoFiles);
    if (!from.has('objects') || !from.has('features')) throw bad.noCounts;
    const counts = [];
    for (const [key, low, high] of [['objects', 2, 50], ['features', 2, 25]]) {
      const text = from.get(key);
      if (!/^\d+$/.test(text)) throw fill(bad.notNumber, key, text);
      const count = Number(text);
      if (count < low || count > high) throw fill(bad.range, key, count, low, high);
      counts.push(count);
    }
    let name, text;
    if (from.has('file')) {
      name = typeableName((from.get('name') ?? '').replace(/^.*\//, '') ||
                          `task-${counts[0]}x${counts[1]}.txt`);
      text = from.get('file');
    } else if (example !== null) {
      const names = (await runtimeReady).readdir('/examples').filter((n) => n.endsWith('.txt'));
      const file = names.find((n) => n === example || n === example + '.txt');
      if (file === undefined) throw fill(bad.unknownExample, example, names.sort().join(', '));
      name = 'examples/' + file;
      text = new TextDecoder().decode((await runtimeReady).readFile('/' + name));
    } else {
      const address = new URL(data, location.href);
      if (address.origin !== location.origin || address.protocol === 'file:')
        throw fill(bad.otherSite, data);
      let answer;
      try {
        answer = await fetch(address);
      } catch (error) {
        throw fill(bad.missing, data, String(error.message ?? error));
      }
      if (!answer.ok) throw fill(bad.missing, data, `${answer.status} ${answer.statusText}`);
      text = await answer.text();
      name = typeableName(decodeURIComponent(address.pathname.replace(/^.*\//, '')) ||
                          'task.txt');
    }
    const values = text.split(/\s+/).filter((v) => v !== '');
    const needed = counts[0] * counts[1];
    const wrong = values.slice(0, needed).find((v) => !kNumberText.test(v));
    if (wrong !== undefined) throw fill(bad.value, name, wrong);
    if (values.length < needed) throw fill(bad.tooFew, name, values.length, ...counts, needed);
    if (!name.startsWith('examples/')) {
      const FS = await runtimeReady;
      const there = FS.analyzePath('/' + name);
      if (there.exists && FS.isDir(there.object.mode)) name = `task-${counts[0]}x${counts[1]}.txt`;
      FS.writeFile('/' + name, text);
    }
    return { name, counts };
  }
  // The dialogue typed: a key at the title, "Новая задача" (lit first), N, M, Y (from a
  // file), Y (it exists), the name, and a key at "the file is open"; each step waits for the
  // program to wait for it, and a screen that is not the one awaited ends the typing.
  function typeNext() {
    const [kind, text] = script[0];
    if (awaiting?.kind !== kind) {
      script.length = 0;
      return;
    }
    script.shift();
    setTimeout(() => {
      giveText(text);
      // The last key given: the link's dialogue is typed (a test's sign).
      if (script.length === 0) page.linkTyped = true;
    }, 150);
  }
  let runtimeReady = null;
  let runtimeIsReady = null;
  runtimeReady = new Promise((resolve) => { runtimeIsReady = resolve; });
  const linked = linkedTask().then((found) => {
    if (found === null) return;
    const [n, m] = found.counts;
    script.push([kAnyKey, ' '], [kBarMenu, '\n'], [kNumber, `${n}\n`], [kNumber, `${m}\n`],
                [kYesNo, 'y'], [kYesNo, 'y'], [kLine, found.name + '\n'], [kAnyKey, '\n']);
    if (page.waiting) {
      // The program waits already (at its title): the first step goes now.
      typeNext();
    }
  }, (why) => {
    $('file-name').textContent = String(why);
  });
  page.linked = linked;
  $('make-link').addEventListener('click', () => {
    if (task === null) return;
    const address = new URL(location.href);
    address.hash = new URLSearchParams({
      objects: task.n, features: task.m, name: (taskName ?? '').replace(/^.*\//, ''),
      file: task.values,
    }).toString();
    const out = $('link-out');
    out.value = address.href;
    out.hidden = false;
    out.select();
    navigator.clipboard?.writeText(address.href).catch(() => {});
  });

  window.ctPage = page;
  window.Module = {
    ctPage: page,
    arguments: ['--lang=' + language],
    print: (text) => console.log(text),
    printErr: (text) => {
      console.error(text);
      page.errors.push(text);
    },
    onRuntimeInitialized() {
      fileSystem = window.Module.FS;
      runtimeIsReady(fileSystem);
      listExamples(fileSystem);
      if (waitingFile !== null) putFile(waitingFile);
      waitingFile = null;
    },
  };
  screen.focus();
})();
