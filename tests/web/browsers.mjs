// The browsers the page is tested in, Debian's own, launched headless with a
// fresh profile; shared by the tests and the page's benchmark. WebKit runs
// through its WebDriver (bench/web/webkit.mjs) for the tests that ask for it.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from '../../bench/web/webkit.mjs';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const BUILD = resolve(process.env.BORVANTO_WEB_BUILD || join(ROOT, 'build-web'));
export const HTML = join(BUILD, 'borvanto.html');
export const SITE = join(BUILD, 'site');

const EXECUTABLES = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };
// BORVANTO_BROWSERS=chromium runs one of them only, while working on a test.
const chosen = process.env.BORVANTO_BROWSERS ? process.env.BORVANTO_BROWSERS.split(',').filter(Boolean) : null;
export const BROWSERS = chosen ? chosen.filter((n) => n !== 'webkit') : ['chromium', 'firefox'];
// For the tests that WebKit's WebDriver can drive as well.
export const BROWSERS_WITH_WEBKIT = chosen || ['chromium', 'firefox', 'webkit'];

const temporary = [];
export function tempDir(prefix) {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  temporary.push(dir);
  return dir;
}
process.on('exit', () => {
  for (const dir of temporary) rmSync(dir, { recursive: true, force: true, maxRetries: 5 });
});

// Headless, with a fresh profile, nothing reaching out to the network, and the
// browser's language set the way a user sets it. With clipboardRead, Chromium
// lets pages read the clipboard, as a user allows it when Chromium asks;
// Firefox lets a page read what it copied itself without asking. With
// coarse, Firefox takes its pointer for a finger's, as on a touch screen
// (pointer: coarse); Chromium gets that with a page's touch emulation. With
// display (":N"), a window on that X display instead, with the system's
// clipboard and primary selection (headless, each keeps its own).
export async function launch(
  name,
  { lang = 'de-DE', clipboardRead = false, coarse = false, protocolTimeout, display = null } = {},
) {
  if (name === 'webkit') return launchWebKit({ lang });
  if (!existsSync(EXECUTABLES[name])) throw new Error(`${EXECUTABLES[name]} is not installed`);
  const profile = tempDir(`borvanto-${name}-`);
  const onScreen = display ? { headless: false, env: { ...process.env, DISPLAY: display } } : { headless: true };
  if (name === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: EXECUTABLES.firefox,
      protocolTimeout,
      ...onScreen,
      userDataDir: profile,
      extraPrefsFirefox: {
        'intl.accept_languages': lang,
        'app.update.disabledForTesting': true,
        'browser.shell.checkDefaultBrowser': false,
        'datareporting.policy.dataSubmissionEnabled': false,
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
        // Firefox's pointer capabilities: 1 is coarse, for the primary pointer and for all.
        ...(coarse ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 } : {}),
      },
    });
  }
  const browser = await puppeteer.launch({
    executablePath: EXECUTABLES.chromium,
    protocolTimeout,
    ...onScreen,
    userDataDir: profile,
    // --lang alone leaves navigator.languages at en-US in headless mode.
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', `--lang=${lang}`, `--accept-lang=${lang}`,
    ],
  });
  // The grant lasts as long as the session that gave it, so that stays open.
  if (clipboardRead) {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite'] });
  }
  return browser;
}
