// The page's side of Platform::PageHooks (src/platform/device/web/PageHooks.cpp): content fetched
// when play needs it, the page's focus and the browser's back button. The loader (web/loader.js)
// owns the storage (Module.drovakLeave keeps the records when the page is left).
mergeInto(LibraryManager.library, {
  drovak_page_fetch__proxy: 'sync',
  drovak_page_fetch__sig: 'ii',
  drovak_page_fetch: function(siteFilePtr) {
    const siteFile = UTF8ToString(siteFilePtr);
    const path = '/site/' + siteFile;
    const remember = function() {
      if (Module.drovakRemember) Module.drovakRemember(siteFile);
    };
    try {
      FS.stat(path);
      remember();
      return allocateUTF8(path);
    } catch (e) {
    }
    // Not fetched ahead: a synchronous request, so the asset read can go on. The bytes come through
    // as text with every byte kept (a binary response type is not allowed for these).
    try {
      const request = new XMLHttpRequest();
      request.open('GET', siteFile, false);
      request.overrideMimeType('text/plain; charset=x-user-defined');
      request.send(null);
      if (request.status !== 200) return 0;
      const text = request.responseText;
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes);
      remember();
      return allocateUTF8(path);
    } catch (e) {
      console.warn('page: cannot fetch ' + siteFile + ': ' + e);
      return 0;
    }
  },

  drovak_page_attach__proxy: 'sync',
  drovak_page_attach__sig: 'v',
  // Script helpers that SDL's browser code calls (emscripten adds them for its own SDL port only).
  drovak_page_attach__deps: ['$autoResumeAudioContext', '$dynCall'],
  drovak_page_attach: function() {
    Module.drovakScene = function() {
      const at = _drovak_page_scene();
      const text = UTF8ToString(at);
      _free(at);
      return JSON.parse(text);
    };
    // Back never leaves the game by surprise: one entry of our own is always on top, and going
    // back from it is the game's back key.
    history.pushState({drovak: 1}, '');
    window.addEventListener('popstate', function() {
      history.pushState({drovak: 1}, '');
      _drovak_page_back();
    });
    // A hidden page draws no frames, so the game hears of it at once and saves; then the records
    // go to the browser's storage.
    const leave = function() {
      _drovak_page_focus(0);
      if (Module.drovakLeave) Module.drovakLeave();
    };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden')
        leave();
      else
        _drovak_page_focus(1);
    });
    window.addEventListener('pagehide', leave);
  },
});
