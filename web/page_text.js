// What the page's rooms share: how it finds its elements and writes sizes, names and commands.
'use strict';

const byId = (id) => document.getElementById(id);

// Sizes as people read them: 1.5 MiB, 12 bytes.
function sizeText(bytes) {
  const units = ['bytes', 'KiB', 'MiB', 'GiB', 'TiB'];
  let unit = 0;
  let value = bytes;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return unit === 0 ? `${bytes} ${bytes === 1 ? 'byte' : 'bytes'}` :
    `${value.toFixed(value < 10 ? 2 : 1)} ${units[unit]}`;
}

// A name as results are shown: controls visible, and the characters that would turn the text
// around (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) as <U+202E>, so that a
// name cannot reorder the page's own words. Only for showing: files keep their names.
function visibleName(name) {
  return name.replace(/[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g,
    (character) => {
      const code = character.charCodeAt(0);
      if (code < 0x20 || code === 0x7f) {
        return `^${String.fromCharCode(code ^ 0x40)}`;
      }
      return `<U+${code.toString(16).toUpperCase().padStart(4, '0')}>`;
    });
}

// The name of the download: NAME.row for encrypt, NAME without .row for decrypt.
function resultName(name, decrypt) {
  if (!decrypt) {
    return `${name}.row`;
  }
  return name.endsWith('.row') && name.length > 4 ? name.slice(0, -4) : `${name}.text`;
}

// A name as the shell reads it back, for the command the page suggests.
function quoted(name) {
  return `'${name.replace(/'/g, "'\\''")}'`;
}
