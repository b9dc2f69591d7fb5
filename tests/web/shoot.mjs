// Screenshots of the page at a phone's and a desktop's width, for a person to look at.
import { launch, openPage } from './support.mjs';
const folder = process.argv[2] || '.';
const browser = await launch();
for (const [width, height, dark] of [[390, 844, false], [1280, 800, false], [1280, 800, true]]) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, isMobile: width < 500, hasTouch: width < 500 });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  const { pathToFileURL } = await import('node:url');
  const { pagePath } = await import('./support.mjs');
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => window.qvx && window.qvx.running);
  await page.focus('#terminal textarea');
  await page.keyboard.type('encrypt\r+ 3\rhello there, how are you today?\r');
  await page.$eval('#key', (f) => { f.value = '+3'; });
  await page.$eval('#text', (f) => { f.value = 'The quick brown fox jumps over the lazy dog. '.repeat(8); });
  await page.click('#encrypt');
  await page.waitForFunction(() => window.qvx.lastJob);
  const scroll = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  console.log(width, dark ? 'dark' : 'light', 'scrollWidth', scroll);
  await page.screenshot({ path: `${folder}/page-${width}${dark ? '-dark' : ''}.png`, fullPage: true });
  await page.close();
}
await browser.close();
