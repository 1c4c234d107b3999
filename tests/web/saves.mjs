// Every file the page saves, kept as its name, type and text instead of
// being written: the link of a download, with the blob behind its address
// (which the page's own rules forbid fetching) read back, and where the
// engine has the File System Access API, its save picker stood in for by
// one that answers as a user who takes the name suggested, writing into
// the test's keeping. `via` says which way it went.
export async function keepSaves(page) {
  await page.evaluate(() => {
    window.__saves = [];
    const blobs = new Map();
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = make.call(URL, blob);
      blobs.set(url, blob);
      return url;
    };
    document.addEventListener('click', (e) => {
      const link = e.target instanceof HTMLAnchorElement && e.target.hasAttribute('download') ? e.target : null;
      if (!link) return;
      e.preventDefault();
      const save = { name: link.download, type: blobs.get(link.href)?.type, text: null, via: 'download' };
      window.__saves.push(save);
      blobs.get(link.href)?.text().then((t) => { save.text = t; });
    }, true);
    if (typeof window.showSaveFilePicker !== 'function') return;
    window.__pickerOptions = [];
    window.showSaveFilePicker = async (options) => {
      window.__pickerOptions.push(options);
      if (window.__pickerAnswer === 'cancel') throw new DOMException('The user aborted a request.', 'AbortError');
      const save = { name: options.suggestedName, type: null, text: null, via: 'picker' };
      window.__saves.push(save);
      return {
        name: options.suggestedName,
        createWritable: async () => {
          if (window.__pickerAnswer === 'readOnly') {
            window.__saves.pop();
            throw new DOMException('Die Datei ist schreibgeschützt.', 'NoModificationAllowedError');
          }
          return {
            write: async (blob) => {
              save.type = blob.type;
              save.text = await blob.text();
            },
            close: async () => {},
          };
        },
      };
    };
  });
}

// The files saved so far, once their texts have been read.
export async function saves(page) {
  await page.waitForFunction(() => window.__saves.every((d) => d.text !== null));
  return page.evaluate(() => window.__saves);
}

// The way an engine saves: its picker where it has one, else a download.
export const saveWay = (ctx) => (ctx.name === 'chromium' ? 'picker' : 'download');
