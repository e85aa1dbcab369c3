// The page's side of Platform::Shell (src/platform/device/web/Shell.cpp). Each runs on the page's
// main thread ("__proxy: sync"), where the window and navigator are, whichever thread asks.
mergeInto(LibraryManager.library, {
  drovak_shell_open__proxy: 'sync',
  drovak_shell_open__sig: 'ii',
  drovak_shell_open: function(addressPtr) {
    const address = UTF8ToString(addressPtr);
    if (/^mailto:/i.test(address)) {
      // A link's click hands the message to the mail program and leaves the game's page alone.
      const link = document.createElement('a');
      link.href = address;
      link.rel = 'noopener';
      document.body.appendChild(link);
      link.click();
      link.remove();
      return 1;
    }
    if (!/^https?:\/\//i.test(address)) return 0;
    window.open(address, '_blank', 'noopener');
    return 1;
  },

  drovak_shell_copy__proxy: 'sync',
  drovak_shell_copy__sig: 'ii',
  drovak_shell_copy: function(textPtr) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(textPtr)).catch(function(e) {
      console.warn('clipboard: ' + e);
    });
    return 1;
  },

  drovak_shell_share__proxy: 'sync',
  drovak_shell_share__sig: 'iii',
  drovak_shell_share: function(textPtr, titlePtr) {
    if (!navigator.share) return 0;
    navigator.share({title: UTF8ToString(titlePtr), text: UTF8ToString(textPtr)}).catch(function(e) {
      console.info('share: ' + e);
    });
    return 1;
  },

  drovak_shell_vibrate__proxy: 'async',
  drovak_shell_vibrate__sig: 'vi',
  drovak_shell_vibrate: function(ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },
});
