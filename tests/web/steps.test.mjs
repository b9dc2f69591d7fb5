// The page's module reads rows and writes codes with WebAssembly SIMD exactly as with its byte
// step: the steps check, built with the page, run under Node.js.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { pagePath } from './support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const check = path.join(path.dirname(pagePath), 'qvx_steps_check.js');

test('the WebAssembly steps give what the byte step gives', () => {
  const fuzz = path.join(root, 'tests/fuzz');
  const run = spawnSync(process.execPath,
    [check, path.join(fuzz, 'corpus/steps'), path.join(fuzz, 'regressions/steps')],
    { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  // Both kernels have the vector step in the page; a build without it would pass vacuously.
  assert.match(run.stdout, /^steps: byte word vector$/m);
  assert.match(run.stdout, /^cases: \d{4,}$/m);
});
