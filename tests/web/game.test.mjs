// The browser build played in Debian's Chromium, headless, as a phone player would: it starts,
// touch taps play it, a reload keeps progress and the unfinished board, the service worker starts
// it offline, and the browser's back button is the game's back key.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  findObject, launchBrowser, openGame, phoneContext, record, reloadGame, scene, serveSite,
  tapBottle, waitForObject,
} from './harness.mjs';

let server;
let browser;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// How many colours a screenshot has: a blank or single-colour page has a handful.
async function distinctColours(page) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 16) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png);
}

// The first legal pour of a saved board (four colour ids a bottle, top first, 0 empty) and the
// board after it.
function firstPour(ids) {
  const bottles = [];
  for (let i = 0; i < ids.length; i += 4) bottles.push(ids.slice(i, i + 4));
  const top = (b) => b.findIndex((c) => c !== 0);
  for (let from = 0; from < bottles.length; ++from) {
    const f = top(bottles[from]);
    if (f < 0) continue;
    for (let to = 0; to < bottles.length; ++to) {
      const t = top(bottles[to]);
      const space = t < 0 ? 4 : t;
      if (to === from || space === 0 || (t >= 0 && bottles[to][t] !== bottles[from][f])) continue;
      let run = 1;
      while (f + run < 4 && bottles[from][f + run] === bottles[from][f]) ++run;
      const moved = Math.min(run, space);
      const after = bottles.map((b) => b.slice());
      for (let k = 0; k < moved; ++k) {
        after[to][space - 1 - k] = bottles[from][f];
        after[from][f + k] = 0;
      }
      return { from, to, after: after.flat() };
    }
  }
  throw new Error('no legal pour on ' + ids);
}

async function winLevelOne(page) {
  await tapBottle(page, 0);
  await tapBottle(page, 1);
  await waitForObject(page, /\/EndScreenUIForm$/, 15000);
}

describe('the browser build', () => {
  test('level 1 appears, drawn, with the playable line on the console', async () => {
    const context = await phoneContext(browser);
    try {
      const page = await openGame(context, server.url);
      assert.ok(page.lines.some((l) => /\[launch\] playable after \d+ ms/.test(l)));
      const dump = await scene(page);
      assert.equal(findObject(dump, /TopBar\/TxtLevel$/).text, 'Level 1');
      assert.ok(findObject(dump, /\/PipeManager\/Pipe1$/), 'the level\'s bottles are on the board');
      await page.waitForTimeout(500);
      assert.ok((await distinctColours(page)) > 200, 'the screenshot shows real content');
      assert.deepEqual(page.lines.filter((l) => /\[pageerror\]|crashed/.test(l)), []);
    } finally {
      await context.close();
    }
  });

  test('two touch taps win level 1, the end screen follows, and a reload keeps level 2 and the coins', async () => {
    const context = await phoneContext(browser);
    try {
      const page = await openGame(context, server.url);
      const before = (await record(page, 'UserData'))?.UserData.coins ?? 0;
      await winLevelOne(page);

      await reloadGame(page);
      const dump = await scene(page);
      assert.equal(findObject(dump, /TopBar\/TxtLevel$/).text, 'Level 2');
      const saved = (await record(page, 'UserData')).UserData;
      assert.equal(saved.level, 2);
      assert.ok(saved.coins > before, 'the win\'s coins are kept');
    } finally {
      await context.close();
    }
  });

  test('a reload after a pour restores the unfinished board', async () => {
    const context = await phoneContext(browser);
    try {
      const page = await openGame(context, server.url);
      await winLevelOne(page);
      await reloadGame(page);
      // The phone leaving and coming back: the game saves the board it shows.
      await page.evaluate(() => {
        window.drovak._drovak_page_focus(0);
        window.drovak._drovak_page_focus(1);
      });
      const start = (await record(page, 'NormalSave')).NormalSave;
      assert.equal(start.level, 2);
      const { from, to, after } = firstPour(start.ids);
      await tapBottle(page, from);
      await tapBottle(page, to);
      await page.waitForTimeout(1500);
      // The reload is the leaving now.
      await reloadGame(page);
      const saved = (await record(page, 'NormalSave')).NormalSave;
      assert.equal(saved.level, 2);
      assert.deepEqual(saved.ids, after, 'the saved board is the poured one');
      assert.equal(saved.moves.length, 1, 'the pour is in the saved undo history');
      assert.equal(findObject(await scene(page), /TopBar\/TxtLevel$/).text, 'Level 2');
    } finally {
      await context.close();
    }
  });

  test('with the network off, a reload starts the game from the service worker', async () => {
    const context = await phoneContext(browser);
    try {
      const page = await openGame(context, server.url);
      // The worker has cached the whole build once it is active.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        return registration.active.state;
      });
      await context.setOffline(true);
      await reloadGame(page);
      const dump = await scene(page);
      assert.equal(findObject(dump, /TopBar\/TxtLevel$/).text, 'Level 1');
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    } finally {
      await context.close();
    }
  });

  test('the browser\'s back button on the game screen opens the quit confirmation', async () => {
    const context = await phoneContext(browser);
    try {
      const page = await openGame(context, server.url);
      await page.waitForTimeout(1000);  // a player's thumb is not faster than the first second
      const from = page.lines.length;
      await page.goBack();
      const dialog = await waitForObject(page, /\/QuitConfirmUIForm$/);
      assert.ok(dialog);
      assert.ok(page.url().startsWith(server.url), 'still on the game\'s page');
      assert.deepEqual(page.lines.slice(from).filter((l) => /\[pageerror\]/.test(l)), []);
    } finally {
      await context.close();
    }
  });
});
