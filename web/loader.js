// Starts Drovak in the page: checks the browser, fetches the program and the asset package with a
// real progress bar, mounts the player's saved records from the browser's storage, then runs the
// game. Records written by the game go back to storage shortly after, and when the page hides.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const query = new URLSearchParams(location.search);
  const lines = [];  // the last lines the game printed, for a crash report
  let build = null;
  let module = null;

  // Page-level messages (the game's own texts live in its language tables).
  const MESSAGES = {
    en: {
      closed: 'See you soon! Tap to play again.',
      loading: 'Loading…',
      noWasm: 'Drovak needs a browser that runs WebAssembly. Please update your browser.',
      noGl: 'Drovak needs WebGL 2, which this browser or device does not offer. Please try another browser.',
      noThreads: 'Drovak cannot start here: this browser does not give the page shared memory. Please update your browser.',
      failed: 'Drovak could not be loaded. Check the connection and reload the page.',
      crashed: 'Drovak stopped unexpectedly. Reload the page to play on; your progress is saved.',
    },
    es: {
      closed: '¡Hasta pronto! Toca para volver a jugar.',
      loading: 'Cargando…',
      noWasm: 'Drovak necesita un navegador compatible con WebAssembly. Actualiza tu navegador.',
      noGl: 'Drovak necesita WebGL 2, que este navegador o dispositivo no ofrece. Prueba con otro navegador.',
      noThreads: 'Drovak no puede iniciarse aquí: este navegador no ofrece memoria compartida. Actualiza tu navegador.',
      failed: 'No se pudo cargar Drovak. Comprueba la conexión y vuelve a cargar la página.',
      crashed: 'Drovak se ha detenido. Vuelve a cargar la página para seguir jugando; tu progreso está guardado.',
    },
    fr: {
      closed: 'À bientôt ! Touchez pour rejouer.',
      loading: 'Chargement…',
      noWasm: 'Drovak a besoin d’un navigateur compatible WebAssembly. Veuillez mettre à jour votre navigateur.',
      noGl: 'Drovak a besoin de WebGL 2, que ce navigateur ou cet appareil ne propose pas. Essayez un autre navigateur.',
      noThreads: 'Drovak ne peut pas démarrer ici : ce navigateur ne fournit pas de mémoire partagée. Veuillez le mettre à jour.',
      failed: 'Impossible de charger Drovak. Vérifiez la connexion et rechargez la page.',
      crashed: 'Drovak s’est arrêté. Rechargez la page pour continuer ; votre progression est enregistrée.',
    },
    de: {
      closed: 'Bis bald! Tippe, um wieder zu spielen.',
      loading: 'Wird geladen…',
      noWasm: 'Drovak braucht einen Browser mit WebAssembly. Bitte aktualisiere deinen Browser.',
      noGl: 'Drovak braucht WebGL 2, das dieser Browser oder dieses Gerät nicht bietet. Bitte versuche einen anderen Browser.',
      noThreads: 'Drovak kann hier nicht starten: Dieser Browser stellt keinen gemeinsamen Speicher bereit. Bitte aktualisiere ihn.',
      failed: 'Drovak konnte nicht geladen werden. Prüfe die Verbindung und lade die Seite neu.',
      crashed: 'Drovak wurde unerwartet beendet. Lade die Seite neu, um weiterzuspielen; dein Fortschritt ist gespeichert.',
    },
    pt: {
      closed: 'Até logo! Toque para jogar de novo.',
      loading: 'Carregando…',
      noWasm: 'O Drovak precisa de um navegador com WebAssembly. Atualize seu navegador.',
      noGl: 'O Drovak precisa de WebGL 2, que este navegador ou aparelho não oferece. Tente outro navegador.',
      noThreads: 'O Drovak não pode iniciar aqui: este navegador não oferece memória compartilhada. Atualize seu navegador.',
      failed: 'Não foi possível carregar o Drovak. Verifique a conexão e recarregue a página.',
      crashed: 'O Drovak parou inesperadamente. Recarregue a página para continuar; seu progresso está salvo.',
    },
    ru: {
      closed: 'До встречи! Коснитесь, чтобы играть снова.',
      loading: 'Загрузка…',
      noWasm: 'Для Drovak нужен браузер с поддержкой WebAssembly. Обновите браузер.',
      noGl: 'Для Drovak нужен WebGL 2, а этот браузер или устройство его не поддерживает. Попробуйте другой браузер.',
      noThreads: 'Drovak не может запуститься: браузер не предоставляет общую память. Обновите браузер.',
      failed: 'Не удалось загрузить Drovak. Проверьте подключение и перезагрузите страницу.',
      crashed: 'Drovak неожиданно остановился. Перезагрузите страницу, чтобы продолжить; прогресс сохранён.',
    },
    ja: {
      closed: 'またね！タップするともう一度遊べます。',
      loading: '読み込み中…',
      noWasm: 'Drovak を遊ぶには WebAssembly に対応したブラウザが必要です。ブラウザを更新してください。',
      noGl: 'Drovak には WebGL 2 が必要ですが、このブラウザまたは端末では使えません。別のブラウザでお試しください。',
      noThreads: 'このブラウザでは共有メモリが使えないため、Drovak を起動できません。ブラウザを更新してください。',
      failed: 'Drovak を読み込めませんでした。接続を確認して、ページを再読み込みしてください。',
      crashed: 'Drovak が予期せず停止しました。ページを再読み込みすると続きから遊べます。進行状況は保存されています。',
    },
    zh: {
      closed: '下次见！点击即可再次开始。',
      loading: '正在加载…',
      noWasm: 'Drovak 需要支持 WebAssembly 的浏览器。请更新浏览器。',
      noGl: 'Drovak 需要 WebGL 2，但此浏览器或设备不支持。请换一个浏览器试试。',
      noThreads: 'Drovak 无法在此启动：此浏览器未提供共享内存。请更新浏览器。',
      failed: '无法加载 Drovak。请检查网络连接并刷新页面。',
      crashed: 'Drovak 意外停止。刷新页面即可继续游戏，你的进度已保存。',
    },
    ko: {
      closed: '또 만나요! 탭하면 다시 플레이할 수 있어요.',
      loading: '불러오는 중…',
      noWasm: 'Drovak을 하려면 WebAssembly를 지원하는 브라우저가 필요합니다. 브라우저를 업데이트해 주세요.',
      noGl: 'Drovak에는 WebGL 2가 필요하지만 이 브라우저나 기기에서는 사용할 수 없습니다. 다른 브라우저로 시도해 주세요.',
      noThreads: '이 브라우저는 공유 메모리를 제공하지 않아 Drovak을 시작할 수 없습니다. 브라우저를 업데이트해 주세요.',
      failed: 'Drovak을 불러오지 못했습니다. 연결을 확인하고 페이지를 새로 고쳐 주세요.',
      crashed: 'Drovak이 예기치 않게 멈췄습니다. 페이지를 새로 고치면 이어서 할 수 있으며, 진행 상황은 저장되어 있습니다.',
    },
    ar: {
      closed: 'إلى اللقاء! المس للعب مجددًا.',
      loading: 'جارٍ التحميل…',
      noWasm: 'يحتاج Drovak إلى متصفح يدعم WebAssembly. يُرجى تحديث المتصفح.',
      noGl: 'يحتاج Drovak إلى WebGL 2، وهو غير متوفر في هذا المتصفح أو الجهاز. جرّب متصفحًا آخر.',
      noThreads: 'لا يمكن تشغيل Drovak هنا: لا يوفّر هذا المتصفح ذاكرة مشتركة. يُرجى تحديث المتصفح.',
      failed: 'تعذّر تحميل Drovak. تحقّق من الاتصال وأعد تحميل الصفحة.',
      crashed: 'توقّف Drovak بشكل غير متوقّع. أعد تحميل الصفحة لمتابعة اللعب؛ تقدّمك محفوظ.',
    },
  };
  const pageLanguage = (query.get('lang') || navigator.language || 'en').toLowerCase();
  const texts = MESSAGES[pageLanguage.slice(0, 2)] || MESSAGES.en;
  if (pageLanguage.startsWith('ar')) document.documentElement.dir = 'rtl';

  function show(text) {
    $('loading').hidden = true;
    const message = $('message');
    message.textContent = text;
    message.hidden = false;
  }

  function fail(key, detail) {
    console.error('[page] ' + key + (detail ? ': ' + detail : ''));
    show(texts[key]);
  }

  function progress(done, total) {
    const share = total > 0 ? Math.min(1, done / total) : 0;
    $('loading-fill').style.width = (share * 100).toFixed(1) + '%';
    $('loading-text').textContent = total > 0
      ? (done / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB' : texts.loading;
  }

  // ---- what the browser must offer -------------------------------------------------------------

  function webgl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  async function serviceWorker() {
    if (!('serviceWorker' in navigator)) return null;
    try {
      return await navigator.serviceWorker.register('sw.js');
    } catch (e) {
      console.warn('[page] no service worker: ' + e);
      return null;
    }
  }

  // ---- fetching with progress ------------------------------------------------------------------

  let loaded = 0;
  let total = 0;

  // The program compiles while it arrives, from its own response, so the browser keeps the compiled
  // code for the next start; a copy of the stream only counts its bytes for the progress bar.
  async function compileProgram(file) {
    const response = await fetch(file);
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    const counted = response.clone();
    const compiled = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    await countBytes(counted);
    return compiled;
  }

  async function countBytes(response) {
    if (!response.body || !response.body.getReader) return;
    const reader = response.body.getReader();
    for (;;) {
      const {done, value} = await reader.read();
      if (done) return;
      loaded += value.length;
      progress(loaded, total);
    }
  }

  async function fetchBytes(file) {
    const response = await fetch(file);
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    if (!response.body || !response.body.getReader) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      loaded += bytes.length;
      progress(loaded, total);
      return bytes;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      loaded += value.length;
      progress(loaded, total);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  // ---- content fetched on demand ---------------------------------------------------------------

  const REMEMBER_KEY = 'drovak.content';
  const inFlight = new Map();

  function remembered() {
    try {
      const list = JSON.parse(localStorage.getItem(REMEMBER_KEY) || '[]');
      return Array.isArray(list) ? list.filter((f) => typeof f === 'string' && /^(levels|fonts)\/[A-Za-z0-9]+\.zip$/.test(f)) : [];
    } catch (e) {
      return [];
    }
  }

  function remember(siteFile) {
    try {
      const list = [siteFile].concat(remembered().filter((f) => f !== siteFile)).slice(0, 6);
      localStorage.setItem(REMEMBER_KEY, JSON.stringify(list));
    } catch (e) {
      // Private mode: the next start fetches what it needs again.
    }
  }

  function writeSiteFile(siteFile, bytes) {
    const path = '/site/' + siteFile;
    module.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    module.FS.writeFile(path, bytes);
  }

  function prefetch(siteFile) {
    if (!build || !build.onDemand.includes(siteFile) || inFlight.has(siteFile)) return;
    try {
      module.FS.stat('/site/' + siteFile);
      return;
    } catch (e) {
    }
    const job = fetch(siteFile)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error('HTTP ' + r.status))))
      .then((data) => writeSiteFile(siteFile, new Uint8Array(data)))
      .catch((e) => console.warn('[page] cannot fetch ' + siteFile + ' ahead: ' + e))
      .finally(() => inFlight.delete(siteFile));
    inFlight.set(siteFile, job);
  }

  // What the first start needs beyond the package: the CJK fonts for a CJK language or country,
  // or when play needed them before.
  function startContent() {
    const files = new Set(remembered());
    const country = (query.get('country') || '').toUpperCase();
    if (/^(ja|zh|ko)/.test(pageLanguage) || ['JP', 'CN', 'TW', 'HK', 'MO', 'KR'].includes(country))
      files.add('fonts/CJK.zip');
    return [...files].filter((f) => build.onDemand.includes(f));
  }

  // ---- saved records in the browser's storage ------------------------------------------------
  // The game writes its records to /data (memory); they go to IndexedDB shortly after. A page being
  // left cannot wait for IndexedDB, so then the records not yet there go to a journal in
  // localStorage at once, and the next start applies it.

  const JOURNAL_KEY = 'drovak.journal';
  const dirty = new Set();  // paths under /data written since the last flush
  let syncing = false;
  let syncAgain = false;
  let syncTimer = 0;
  let storageWarned = false;

  function storageWarning(what, error) {
    if (storageWarned) return;
    storageWarned = true;
    console.warn('[storage] ' + what + ' (' + error + '); play goes on');
  }

  function flush() {
    if (!module) return;
    clearTimeout(syncTimer);
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    const flushed = [...dirty];
    dirty.clear();
    module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        for (const path of flushed) dirty.add(path);
        storageWarning('cannot save to the browser\'s storage', error);
      } else if (!dirty.size) {
        try {
          localStorage.removeItem(JOURNAL_KEY);
        } catch (e) {
        }
      }
      if (syncAgain) {
        syncAgain = false;
        flush();
      }
    });
  }

  function soon() {
    clearTimeout(syncTimer);
    syncTimer = setTimeout(flush, 200);
  }

  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  // The page is being left or hidden: what IndexedDB may not receive in time goes to the journal.
  function leave() {
    if (!module) return;
    const FS = module.FS;
    const entries = {};
    for (const path of dirty) {
      try {
        entries[path] = toBase64(FS.readFile(path));
      } catch (e) {
        entries[path] = null;  // removed since
      }
    }
    try {
      if (Object.keys(entries).length) localStorage.setItem(JOURNAL_KEY, JSON.stringify(entries));
    } catch (e) {
      storageWarning('cannot keep the latest records', e);
    }
    flush();
  }

  function applyJournal(FS) {
    let entries = null;
    try {
      entries = JSON.parse(localStorage.getItem(JOURNAL_KEY) || 'null');
    } catch (e) {
      console.warn('[storage] the journal of unsaved records is damaged; it is left out');
    }
    if (!entries || typeof entries !== 'object') return;
    for (const [path, data] of Object.entries(entries)) {
      if (!/^\/data\/[A-Za-z0-9_.\/-]+$/.test(path) || path.includes('..')) continue;
      try {
        if (data === null) {
          FS.unlink(path);
        } else {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, Uint8Array.from(atob(data), (c) => c.charCodeAt(0)));
        }
        dirty.add(path);
      } catch (e) {
        // a removed file that was not there
      }
    }
  }

  // Every change under /data is followed by a flush, so a killed browser loses at most a moment.
  function watchWrites(FS) {
    const under = (path) => typeof path === 'string' && path.startsWith('/data/');
    const close = FS.close;
    FS.close = function (stream) {
      const wrote = stream && under(stream.path) && (stream.flags & 3) !== 0;
      const result = close.apply(this, arguments);
      if (wrote) {
        dirty.add(stream.path);
        soon();
      }
      return result;
    };
    for (const name of ['rename', 'unlink', 'rmdir', 'mkdir']) {
      const original = FS[name];
      FS[name] = function (path, target) {
        const result = original.apply(this, arguments);
        if (under(path)) {
          dirty.add(path);
          if (name === 'rename' && under(target)) dirty.add(target);
          soon();
        }
        return result;
      };
    }
  }

  // ---- crashes ---------------------------------------------------------------------------------

  let crashed = false;

  function crash(what) {
    if (crashed) return;
    crashed = true;
    try {
      const FS = module && module.FS;
      if (FS) {
        FS.mkdirTree('/data/crashes');
        const stack = (what && what.stack) || new Error().stack || '';
        const report = 'signal: 6 (abort in the page: ' + String(what && what.message || what).replace(/\n/g, ' ') + ')\n' +
          'build: ' + (build ? build.build : 'unknown') + '\n' +
          'backtrace:\n' + stack + '\n' +
          'log:\n' + lines.join('\n') + '\n';
        FS.writeFile('/data/crashes/crash-' + Math.floor(Date.now() / 1000) + '-page.txt', report);
        flush();
      }
    } catch (e) {
      console.error('[page] cannot write the crash report: ' + e);
    }
    fail('crashed', what);
  }

  // The game's lines go to the console; its log is on the error stream, its warnings say so.
  function output(text, error) {
    lines.push(text);
    if (lines.length > 60) lines.shift();
    if (error && /warn|error|fail|cannot/i.test(text)) console.warn(text);
    else console.log(text);
    if (text.includes('[launch] playable')) {
      window.drovakPlayableAt = performance.now();
      $('loading').classList.add('done');
    }
  }

  // ---- start -----------------------------------------------------------------------------------

  function safeAreaInsets() {
    // The notch and home bar, in the game's reference pixels. The game's screen takes the frame's shape
    // (1080 wide on a tall phone, 1920 high on a wider frame), between 3:4 and 1:2.5, and is centred
    // with bars beyond: a notch inside those bars needs no room.
    const style = getComputedStyle($('safe-probe'));
    const px = (v) => parseFloat(v) || 0;
    const frame = $('frame').getBoundingClientRect();
    const aspect = frame.width / frame.height || 9 / 16;
    const screen = aspect > 9 / 16 ? [Math.min(1920 * aspect, 1440), 1920] : [1080, Math.min(1080 / aspect, 2700)];
    const scale = Math.min(frame.width / screen[0], frame.height / screen[1]) || 1;
    const barX = (frame.width - screen[0] * scale) / 2;
    const barY = (frame.height - screen[1] * scale) / 2;
    const bars = [barX, barY, barX, barY];
    const inset = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom]
      .map((v, i) => Math.round(Math.max(0, px(v) - bars[i]) / scale));
    return inset.some((v) => v > 0) ? inset.join(',') : '';
  }

  function localeName(tag) {
    const [language, region] = tag.replace('_', '-').split('-');
    return language.toLowerCase() + (region ? '_' + region.toUpperCase() : '') + '.UTF-8';
  }

  function programArguments() {
    // The browser's console is the developer's terminal: it gets the whole log (--verbose).
    const args = ['--assets', '/site/DefaultPackage.zip', '--data-dir', '/data', '--config', '/site/drovak.json', '--verbose'];
    // Only these of the page's address reach the game's command line (tests, links to a language).
    const allowed = {lang: '--lang', country: '--country', now: '--now', seed: '--seed', autoplay: '--autoplay', 'ad-sdk': '--ad-sdk'};
    for (const [key, flag] of Object.entries(allowed)) {
      const value = query.get(key);
      if (value !== null && /^[A-Za-z0-9_.:,=-]{1,40}$/.test(value)) args.push(flag, value);
    }
    if (query.has('debug-panel')) args.push('--debug-panel');
    // A scenario a developer hands the page before the start (tools/web/bench.mjs), as --script.
    if (typeof window.drovakScript === 'string') args.push('--script', '/site/scenario.txt');
    return args;
  }

  async function start() {
    if (typeof WebAssembly !== 'object') return fail('noWasm');
    if (!webgl2()) return fail('noGl');
    const worker = serviceWorker();
    if (!self.crossOriginIsolated) {
      // The service worker adds the isolation headers; a page it did not serve needs one reload.
      const registration = await worker;
      if (registration && !sessionStorage.getItem('drovak.isolating')) {
        sessionStorage.setItem('drovak.isolating', '1');
        await navigator.serviceWorker.ready;
        location.reload();
        return;
      }
      return fail('noThreads');
    }
    sessionStorage.removeItem('drovak.isolating');
    // A newer build waiting in the service worker takes over now, before anything of this one runs.
    const registration = await worker;
    if (registration && registration.waiting && navigator.serviceWorker.controller) {
      const changed = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      registration.waiting.postMessage('take-over');
      await Promise.race([changed, new Promise((resolve) => setTimeout(resolve, 3000))]);
      location.reload();
      return;
    }
    progress(0, 0);

    let program, packageBytes, icu, config, content;
    try {
      build = await (await fetch('build.json', {cache: 'no-cache'})).json();
      const extra = startContent();
      total = ['drovak.wasm', 'drovak.js', 'DefaultPackage.zip', 'icu/icudt.dat', 'drovak.json'].concat(extra)
        .reduce((sum, f) => sum + (build.sizes[f] || 0), 0);
      const script = new Promise((resolve, reject) => {
        const tag = document.createElement('script');
        tag.src = 'drovak.js';
        tag.onload = resolve;
        tag.onerror = () => reject(new Error('drovak.js'));
        document.head.appendChild(tag);
      }).then(() => {
        loaded += build.sizes['drovak.js'] || 0;
        progress(loaded, total);
      });
      [program, packageBytes, icu, config, content] = await Promise.all([
        compileProgram('drovak.wasm'), fetchBytes('DefaultPackage.zip'), fetchBytes('icu/icudt.dat'),
        fetchBytes('drovak.json'), Promise.all(extra.map(async (f) => [f, await fetchBytes(f)])), script,
      ]);
    } catch (e) {
      return fail('failed', e);
    }

    const started = performance.now();
    createDrovak({
      canvas: $('canvas'),
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(program, imports).then((instance) => done(instance, program), crash);
        return {};
      },
      print: (text) => output(text, false),
      printErr: (text) => output(text, true),
      onAbort: crash,
      preRun: [function (m) {
        module = m;
        const FS = m.FS;
        FS.mkdirTree('/site');
        // Where the program "is", for libraries that look beside it (the asset package's PhysFS).
        try {
          FS.symlink('/site/drovak', '/proc/self/exe');
        } catch (e) {
          console.warn('[page] no /proc/self/exe: ' + e);
        }
        FS.writeFile('/site/DefaultPackage.zip', packageBytes);
        FS.writeFile('/site/drovak.json', config);
        if (typeof window.drovakScript === 'string') FS.writeFile('/site/scenario.txt', window.drovakScript);
        for (const [file, bytes] of content) writeSiteFile(file, bytes);
        FS.mkdir('/icu');
        FS.writeFile('/icu/' + build.icuName, icu);
        m.ENV.ICU_DATA = '/icu';
        m.ENV.LANG = localeName(query.get('lang') || navigator.language || 'en-US');
        // Measures a developer asks for before the start (tools/web/bench.mjs): the engine's traces.
        for (const key of ['DROVAK_TRACE_FRAMES', 'DROVAK_TRACE_STARTUP'])
          if (window.drovakEnv && /^\d{1,6}$/.test(String(window.drovakEnv[key]))) m.ENV[key] = String(window.drovakEnv[key]);
        const insets = safeAreaInsets();
        if (insets) m.ENV.DROVAK_SAFE_AREA = insets;
        FS.mkdir('/data');
        FS.mount(m.IDBFS, {}, '/data');
        m.addRunDependency('drovak-storage');
        FS.syncfs(true, (error) => {
          if (error) console.warn('[storage] cannot read the browser\'s storage (' + error + '); starting without saved records');
          applyJournal(FS);
          watchWrites(FS);
          if (dirty.size) soon();
          m.removeRunDependency('drovak-storage');
        });
      }],
      onRuntimeInitialized: function () {
        window.drovakRuntimeAt = performance.now();
      },
      drovakFlush: flush,
      drovakClosed: () => {
        leave();
        show(texts.closed);
        $('message').addEventListener('click', () => location.reload(), {once: true});
      },
      drovakLeave: leave,
      drovakRemember: remember,
    }).then((m) => {
      module = m;
      window.drovak = m;
      try {
        m.callMain(programArguments());
      } catch (e) {
        if (e !== 'unwind' && !(e && e.name === 'ExitStatus')) crash(e);
      }
    }, crash);
    window.drovakStartedAt = started;

    // Browsers start sound only after a touch or key: the first one wakes the game's audio.
    const unlock = () => {
      const audio = module && module.SDL2 && module.SDL2.audioContext;
      if (audio && audio.state === 'suspended') audio.resume();
    };
    for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, unlock, {capture: true});
    window.addEventListener('error', (event) => {
      if (module && event.error) crash(event.error);
    });
  }

  start();
})();
