// What the page's tests share: the page in headless Chromium, its terminal's screen, the native
// program's screen in tmux for the same keys, and the native one-shot commands.
import { execFileSync, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const puppeteer = createRequire(path.join(root, 'web/package.json'))('puppeteer-core');

export const pagePath = path.resolve(process.env.QVX_PAGE || path.join(root, 'build-web/qvx.html'));
export const program = path.resolve(process.env.QVX_PROGRAM || path.join(root, 'build/qvx'));
export const browserPath = process.env.QVX_BROWSER || '/usr/bin/chromium';

export function temporaryFolder() {
  return mkdtempSync(path.join(tmpdir(), 'qvx-web-'));
}

// Chromium without a sandbox (tests run as root on CI) and without its own calls home.
export async function launch({ extraArgs = [] } = {}) {
  return puppeteer.launch({
    executablePath: browserPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...extraArgs],
  });
}

// Opens the page from disk and waits for its dialogue; records every request that is not for
// the page itself, every error thrown and every console error.
export async function openPage(browser, { viewport, dark } = {}) {
  const page = await browser.newPage();
  if (viewport) {
    await page.setViewport(viewport);
  }
  if (dark) {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  }
  const problems = [];
  page.on('request', (request) => {
    const address = request.url();
    if (!address.startsWith('file:') && !address.startsWith('data:') &&
        !address.startsWith('blob:')) {
      problems.push(`request: ${address}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console: ${message.text()}`);
    }
  });
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => window.qvx && window.qvx.running);
  if (!viewport) {
    // The size of the native program's terminal that the screens are held to.
    await page.evaluate(() => window.qvx.setSize(80, 24));
  }
  await page.evaluate(() => window.qvx.settled());
  return { page, problems };
}

// The terminal's rows, scrollback first, trailing blanks and blank rows at the end cut.
export async function pageScreen(page) {
  await page.evaluate(() => window.qvx.settled());
  const rows = await page.evaluate(() => {
    const buffer = window.qvx.terminal.buffer.active;
    const shown = [];
    for (let row = 0; row < buffer.length; row += 1) {
      shown.push(buffer.getLine(row).translateToString(true));
    }
    return shown;
  });
  return trimRows(rows);
}

function trimRows(rows) {
  const trimmed = rows.map((row) => row.replace(/ +$/, ''));
  while (trimmed.length > 0 && trimmed[trimmed.length - 1] === '') {
    trimmed.pop();
  }
  return trimmed;
}

// A key as Puppeteer presses it and as tmux sends it: the same bytes reach both programs.
export const keys = {
  Enter: ['Enter', 'Enter'],
  Left: ['ArrowLeft', 'Left'],
  Right: ['ArrowRight', 'Right'],
  Up: ['ArrowUp', 'Up'],
  Down: ['ArrowDown', 'Down'],
  Home: ['Home', 'Home'],
  End: ['End', 'End'],
  Backspace: ['Backspace', 'BSpace'],
  Delete: ['Delete', 'DC'],
  Tab: ['Tab', 'Tab'],
  PageUp: ['PageUp', 'PPage'],
  Insert: ['Insert', 'IC'],
  F5: ['F5', 'F5'],
};

// Types `steps` into the page's terminal: strings as text, {key}, {ctrl: 'a'} or {alt: 'b'}.
export async function typeIntoPage(page, steps) {
  await page.focus('#terminal textarea');
  for (const step of steps) {
    if (typeof step === 'string') {
      await page.keyboard.type(step);
    } else if (step.key) {
      await page.keyboard.press(keys[step.key][0]);
    } else {
      const modifier = step.ctrl ? 'Control' : 'Alt';
      const letter = step.ctrl || step.alt;
      await page.keyboard.down(modifier);
      await page.keyboard.press(`Key${letter.toUpperCase()}`);
      await page.keyboard.up(modifier);
    }
    // One key at a time, as a person types: each is taken before the next comes.
    await page.evaluate(() => window.qvx.settled());
  }
}

// tmux on a server of the tests' own, in UTF-8 whatever the caller's locale.
const tmuxEnvironment = { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' };
function tmux(...words) {
  return execFileSync('tmux', ['-u', '-L', 'qvx-web-tests', ...words],
    { encoding: 'utf8', env: tmuxEnvironment });
}

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The native program's screen in tmux, `columns` by `rows`, after the same steps, once the
// program has ended.
export async function nativeScreen(steps, columns, rows) {
  spawnSync('tmux', ['-L', 'qvx-web-tests', 'kill-server'], { env: tmuxEnvironment });
  tmux('new-session', '-d', '-x', String(columns), '-y', String(rows),
    `env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color '${program}'; sleep 600`);
  try {
    tmux('set-option', '-g', 'history-limit', '100000');
    const ready = async (text) => {
      for (let tries = 0; tries < 500; tries += 1) {
        if (tmux('capture-pane', '-p').includes(text)) {
          return;
        }
        await pause(10);
      }
      throw new Error(`the native program never showed '${text}'`);
    };
    await ready('decrypt?');
    for (const step of steps) {
      if (typeof step === 'string') {
        tmux('send-keys', '-t', '0', '-l', '--', step);
      } else if (step.key) {
        tmux('send-keys', '-t', '0', keys[step.key][1]);
      } else if (step.ctrl) {
        tmux('send-keys', '-t', '0', `C-${step.ctrl}`);
      } else {
        tmux('send-keys', '-t', '0', `M-${step.alt}`);
      }
      await pause(15);
    }
    for (let tries = 0; ; tries += 1) {
      if (tmux('display-message', '-p', '#{pane_current_command}').trim() === 'sleep') {
        break;
      }
      if (tries === 500) {
        throw new Error('the native program did not end');
      }
      await pause(10);
    }
    return trimRows(tmux('capture-pane', '-p', '-S', '-', '-E', '-').split('\n'));
  } finally {
    spawnSync('tmux', ['-L', 'qvx-web-tests', 'kill-server'], { env: tmuxEnvironment });
  }
}

// The native one-shot command: its output, errors and status.
export function nativeOneShot(args, options = {}) {
  const run = spawnSync(program, args, { maxBuffer: 1 << 30, ...options });
  return { output: run.stdout, errors: run.stderr.toString(), status: run.status };
}
