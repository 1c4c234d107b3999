// @ts-check
// Writes the module's side of the calls between the page and its module from
// their one table, web/page/page-calls.js:
//
//   node src/page/page-calls.mjs OUT_DIR
//
// OUT_DIR/PageCalls.h    page_calls::NAME(...) for each formView function, typed
//                        as the table says, and the prototypes of the exported
//                        functions, which PageEntry.cpp's definitions must match
// OUT_DIR/PageCalls.cpp  those calls, each an EM_JS function that calls
//                        Module.formView.NAME with its arguments decoded
// OUT_DIR/exports.json   the exported functions, for emcc's EXPORTED_FUNCTIONS
//
// A formView function PageView.cpp calls that the table does not have, or
// with other arguments, does not compile; an export PageEntry.cpp defines
// otherwise does not compile, one it does not define does not link, and one
// the table lacks is not exported.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { FORM_VIEW, MODULE } from '../../web/page/page-calls.js';

/** @param {string} message @returns {never} */
function fail(message) {
  console.error(`page-calls: ${message}`);
  process.exit(1);
}

const outDir = process.argv[2] || fail('usage: node src/page/page-calls.mjs OUT_DIR');

/** @typedef {{ readonly args: readonly string[], readonly result: string }} Call */

// C's parameters for one argument of the table, named after its place.
/** @param {string} type @param {number} i @returns {string[]} */
function cParams(type, i) {
  const a = `a${i}`;
  switch (type) {
    case 'control':
    case 'int':
    case 'bool':
      return [`int ${a}`];
    case 'size':
      return [`std::size_t ${a}`];
    case 'text':
    case 'bytes':
      return [`const char* ${a}`, `std::size_t ${a}Length`];
    case 'text16':
      return [`const char16_t* ${a}`, `std::size_t ${a}Length`];
    default:
      return fail(`unknown argument type ${type}`);
  }
}
/** @param {string} type */
function cResult(type) {
  const types = { none: 'void', control: 'int', int: 'int', bool: 'int', size: 'std::size_t', pointer: 'const char*', cstring: 'const char*' };
  return /** @type {Record<string, string>} */ (types)[type] || fail(`unknown result type ${type}`);
}

// The typed call's parameter and how it reaches EM_JS's.
/** @param {string} type @param {number} i */
function wrapperParam(type, i) {
  const a = `a${i}`;
  switch (type) {
    case 'control':
    case 'int':
      return { param: `int ${a}`, pass: a };
    case 'bool':
      return { param: `bool ${a}`, pass: `${a} ? 1 : 0` };
    case 'text':
      return { param: `std::string_view ${a}`, pass: `${a}.data(), ${a}.size()` };
    default:
      return fail(`formView takes no ${type}`);
  }
}
// The argument as the page's function gets it.
/** @param {string} type @param {number} i */
function jsArg(type, i) {
  if (type === 'text') return `Module.textFromHeap(a${i}, a${i}Length)`;
  if (type === 'bool') return `a${i} !== 0`;
  return `a${i}`;
}

const h = [
  '// Written by src/page/page-calls.mjs from web/page/page-calls.js; do not edit.',
  '#pragma once',
  '',
  '#include <cstddef>',
  '#include <string>',
  '#include <string_view>',
  '',
  'namespace borvanto::page::page_calls {',
  '',
];
const cpp = [
  '// Written by src/page/page-calls.mjs from web/page/page-calls.js; do not edit.',
  '#include "PageCalls.h"',
  '',
  '#include <emscripten.h>',
  '',
  '#include <cstdlib>',
  '#include <new>',
  '',
  '// clang-format off',
];
const wrappers = [];

for (const [name, call] of Object.entries(/** @type {Record<string, Call>} */ (FORM_VIEW))) {
  const js = `borvanto_view_${name}`;
  const params = call.args.flatMap(cParams);
  const text = call.result === 'text';
  if (text) params.push('std::size_t* resultLength');
  const args = call.args.map(jsArg).join(', ');
  const called = `Module.formView.${name}(${args})`;
  let body;
  if (text) body = `var t = Module.textToHeap(${called}); if (!t) return 0; HEAPU32[resultLength >> 2] = t[1]; return t[0];`;
  else if (call.result === 'bool') body = `return ${called} ? 1 : 0;`;
  else if (call.result === 'int' || call.result === 'control') body = `return ${called} | 0;`;
  else if (call.result === 'none') body = `${called};`;
  else fail(`formView answers no ${call.result}`);
  cpp.push(`EM_JS(${text ? 'char*' : cResult(call.result)}, ${js}, (${params.join(', ')}), { ${body} });`);

  const w = call.args.map(wrapperParam);
  const result = text ? 'std::string' : call.result === 'bool' ? 'bool' : cResult(call.result);
  const signature = `${result} ${name}(${w.map((x) => x.param).join(', ')})`;
  h.push(`${signature};`);
  const pass = w.map((x) => x.pass);
  if (text) {
    wrappers.push(`${signature} {`, '    std::size_t length = 0;', `    return Take(${js}(${[...pass, '&length'].join(', ')}), length);`, '}');
  } else if (call.result === 'bool') {
    wrappers.push(`${signature} {`, `    return ${js}(${pass.join(', ')}) != 0;`, '}');
  } else {
    wrappers.push(`${signature} {`, `    ${call.result === 'none' ? '' : 'return '}${js}(${pass.join(', ')});`, '}');
  }
}
cpp.push('// clang-format on', '', 'namespace borvanto::page::page_calls {', '', 'namespace {', '');
cpp.push(
  '// A text the page encoded onto the heap, taken over and freed; the heap',
  '// had no room for it when there is none.',
  'std::string Take(char* p, std::size_t length) {',
  '    if (p == nullptr) throw std::bad_alloc();',
  '    std::string text;',
  '    try {',
  '        text.assign(p, length);',
  '    } catch (...) {',
  '        std::free(p);',
  '        throw;',
  '    }',
  '    std::free(p);',
  '    return text;',
  '}',
  '',
  '}  // namespace',
  '',
  ...wrappers,
  '',
  '}  // namespace borvanto::page::page_calls',
);

h.push('', '}  // namespace borvanto::page::page_calls', '', '// The functions the page calls (PageEntry.cpp).', 'extern "C" {');
for (const [name, call] of Object.entries(/** @type {Record<string, Call>} */ (MODULE)))
  h.push(`${cResult(call.result)} ${name}(${call.args.flatMap(cParams).join(', ')});`);
h.push('}');

const exported = ['_malloc', '_free', ...Object.keys(MODULE).map((n) => '_' + n)];

mkdirSync(outDir, { recursive: true });
// Written only when changed, so that an unchanged table compiles nothing again.
/** @param {string} file @param {string} text */
function write(file, text) {
  const path = join(outDir, file);
  let old = null;
  try {
    old = readFileSync(path, 'utf8');
  } catch {
    // not written yet
  }
  if (old !== text) writeFileSync(path, text);
}
write('PageCalls.h', h.join('\n') + '\n');
write('PageCalls.cpp', cpp.join('\n') + '\n');
write('exports.json', JSON.stringify(exported) + '\n');
