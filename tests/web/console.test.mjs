// The page's console: sessions typed key by key show what the native program shows at a terminal
// of the same size; a long paste arrives whole; the dialogue starts again after it ends.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import {
  launch, nativeOneShot, nativeScreen, openPage, pageScreen, typeIntoPage,
} from './support.mjs';

const columns = 80;
const rows = 50;
const enter = { key: 'Enter' };

// Each session ends the program, as its last steps do at a terminal.
const sessions = [
  {
    name: 'a round trip',
    steps: ['encrypt', enter, '- 7', enter, 'Good day!', enter, 'decrypt', enter,
      '1000000 1101000 1101000 1011101 11001 1011101 1011010 1110010 11010', enter, '- 7', enter,
      'exit', enter],
  },
  {
    name: 'editing keys',
    steps: ['exnc', { key: 'Left' }, { key: 'Left' }, { key: 'Backspace' }, { key: 'End' },
      'rypt', enter, '3+', { key: 'Home' }, { key: 'Delete' }, { key: 'End' }, '3', enter,
      'hello world', { ctrl: 'w' }, { ctrl: 'w' }, 'one two three', { ctrl: 'a' },
      { key: 'Right' }, { key: 'Right' }, { ctrl: 'k' }, { ctrl: 'e' }, 'X', { ctrl: 'a' },
      { ctrl: 'd' }, { key: 'Right' }, 'Y', { ctrl: 'u' }, 'Z', enter, 'exit', enter],
  },
  {
    name: 'word keys and keys that mean nothing',
    steps: ['encrypt', enter, '+1', enter, 'alpha beta gamma', { alt: 'b' }, { alt: 'b' },
      { alt: 'd' }, { alt: 'f' }, '!', { key: 'PageUp' }, { key: 'Insert' }, { key: 'F5' },
      { ctrl: 'g' }, { ctrl: 'o' }, '?', enter, 'exit', enter],
  },
  {
    name: 'the lines entered before',
    steps: ['encrypt', enter, '+1', enter, 'abc', enter, { key: 'Up' }, { key: 'Up' },
      { key: 'Up' }, enter, { key: 'Up' }, { key: 'Up' }, { key: 'Up' }, { key: 'Down' }, enter,
      'typed', { key: 'Up' }, { key: 'Down' }, '!', enter, 'exit', enter],
  },
  {
    name: 'a line longer than a row, edited where it wraps',
    steps: ['encrypt', enter, '+2', enter, 'x'.repeat(37),
      ...Array(6).fill({ key: 'Left' }), 'INSERTED', { key: 'End' }, 'yz',
      ...Array(60).fill({ key: 'Left' }), { key: 'Backspace' }, { key: 'Delete' }, enter,
      'exit', enter],
  },
  {
    name: 'a line that fills its rows exactly',
    steps: ['encrypt', enter, '+0', enter, 'f'.repeat(42), enter,
      'q'.repeat(80), enter, 'exit', enter],
  },
  {
    name: 'controls in a decrypted text shown visibly, a tab as it is',
    steps: ['decrypt', enter, '11011 111 1001 1010 1101 1111111 10000001 1000001', enter, '+0',
      enter, 'decrypt', enter, '11100011 10000001 10000010', enter, '+0', enter, 'exit', enter],
  },
  {
    name: 'UTF-8 typed, and a tab',
    steps: ['encrypt', enter, '-1', enter, 'héllo wörld ✓\tend', enter, 'exit', enter],
  },
  {
    name: 'words the dialogue does not know, and Ctrl-D between commands',
    steps: ['hello', enter, 'encrypt decrypt', enter, '+4', enter, 'hi', enter, { ctrl: 'd' }],
  },
  {
    name: 'characters that would turn the text around shown, not obeyed',
    steps: ['decrypt', enter,
      nativeOneShot(['encrypt', '+256'], { input: 'abc\u202edcba\u2066x' }).output.toString().trim(),
      enter, '+256', enter, 'exit', enter],
  },
  {
    name: 'Ctrl-D inside a command',
    steps: ['decrypt', enter, '1 10 11', enter, { ctrl: 'd' }],
  },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const session of sessions) {
  test(`the page shows what the program shows at a terminal: ${session.name}`, async () => {
    const { page, problems } = await openPage(browser);
    await page.evaluate((c, r) => window.qvx.terminal.resize(c, r), columns, rows);
    await typeIntoPage(page, session.steps);
    const shown = await pageScreen(page);
    const expected = await nativeScreen(session.steps, columns, rows);
    assert.deepEqual(shown, expected);
    assert.equal(await page.evaluate(() => window.qvx.running), false);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('a pasted row of 20,000 numbers arrives whole', async () => {
  const { page, problems } = await openPage(browser);
  const text = Array.from({ length: 20000 }, (_, i) => String.fromCharCode(97 + (i * 7) % 26))
    .join('');
  const row = nativeOneShot(['encrypt', '+5'], { input: text }).output.toString().trim();
  assert.equal(row.split(' ').length, 20000);
  await typeIntoPage(page, ['decrypt', { key: 'Enter' }]);
  await page.evaluate((pasted) => window.qvx.terminal.paste(pasted), row);
  await typeIntoPage(page, [{ key: 'Enter' }, '+5', { key: 'Enter' }]);
  const screen = (await pageScreen(page)).join('\n');
  // The text comes back on rows of 80 after the key's prompt.
  const rowsOfText = [];
  for (let at = 0; at < text.length; at += 80) {
    rowsOfText.push(text.slice(at, at + 80));
  }
  assert.ok(screen.includes(rowsOfText.join('\n')), 'the whole text is shown');
  assert.deepEqual(problems, []);
  await page.close();
});

test('after the dialogue ends, Enter or the button starts it again', async () => {
  const { page, problems } = await openPage(browser);
  await typeIntoPage(page, ['exit', { key: 'Enter' }]);
  await page.waitForFunction(() => !window.qvx.running);
  assert.equal(await page.evaluate(() => window.qvx.status), 0);
  assert.match(await page.$eval('#console-state', (e) => e.textContent), /Start again/);
  assert.equal(await page.$eval('#restart', (e) => e.hidden), false);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.qvx.running);
  await typeIntoPage(page, ['exit', { key: 'Enter' }]);
  await page.waitForFunction(() => !window.qvx.running);
  await page.click('#restart');
  await page.waitForFunction(() => window.qvx.running);
  await typeIntoPage(page, ['encrypt', { key: 'Enter' }, '+1', { key: 'Enter' }, 'a',
    { key: 'Enter' }]);
  const screen = await pageScreen(page);
  assert.equal(screen.filter((row) => row === 'Welcome to QVX.').length, 3);
  assert.equal(screen[screen.length - 2], '1100010');
  assert.deepEqual(problems, []);
  await page.close();
});

// The logical lines on the page's screen: rows that wrap joined.
async function screenLines(page) {
  await page.evaluate(() => window.qvx.settled());
  return page.evaluate(() => {
    const buffer = window.qvx.terminal.buffer.active;
    const lines = [];
    for (let row = 0; row < buffer.length; row += 1) {
      const line = buffer.getLine(row);
      const text = line.translateToString(true);
      if (line.isWrapped && lines.length > 0) {
        lines[lines.length - 1] += text;
      } else {
        lines.push(text);
      }
    }
    return lines;
  });
}

test('the line editor puts characters where the terminal draws them', async () => {
  const prompt = 'Please enter the encrypted text word: ';
  // Combining and zero-width characters join the one before; U+4DC0 and U+FE50 are wide there.
  const cases = [
    { steps: ['e\u0301bcd', { key: 'End' }, { key: 'Left' }, 'X'], line: 'e\u0301bcXd' },
    { steps: ['\u4dc0\u4dc0ab', { key: 'Home' }, { key: 'Right' }, 'X'],
      line: '\u4dc0X\u4dc0ab' },
    { steps: ['\ufe50\ufe50', { key: 'Left' }, 'Y'], line: '\ufe50Y\ufe50' },
    { steps: ['a\u200bb\u200bc', { key: 'Left' }, { key: 'Left' }, { key: 'Left' }, 'Z'],
      line: 'a\u200bZb\u200bc' },
    // A wide character that would take the last column starts the next row.
    { steps: [`${'a'.repeat(41)}\u4e2db`, { key: 'Home' }, 'Q'],
      line: `Q${'a'.repeat(41)}\u4e2db` },
  ];
  for (const c of cases) {
    const { page, problems } = await openPage(browser);
    await typeIntoPage(page, ['encrypt', enter, '+256', enter, ...c.steps, enter]);
    const lines = await screenLines(page);
    const at = lines.findIndex((line) => line.startsWith(prompt));
    const row = lines[at + 1];
    const taken = nativeOneShot(['decrypt', '+256'], { input: row }).output.toString();
    assert.equal(taken, c.line);
    assert.equal(lines[at], prompt + c.line);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test('a paste is text: its control characters are no keys', async () => {
  const { page, problems } = await openPage(browser);
  await typeIntoPage(page, ['encrypt', enter, '+3', enter, 'ab']);
  await page.evaluate(() => window.qvx.terminal.paste(`\x01\x0b${'\x19'.repeat(40)}cd\x1b[D`));
  await typeIntoPage(page, ['e', enter]);
  const lines = await screenLines(page);
  const at = lines.findIndex((line) => line.startsWith('Please enter the encrypted text word: '));
  assert.equal(lines[at], 'Please enter the encrypted text word: abcde');
  assert.equal(`${lines[at + 1]}\n`,
    nativeOneShot(['encrypt', '+3'], { input: 'abcde' }).output.toString());
  assert.deepEqual(problems, []);
  await page.close();
});
