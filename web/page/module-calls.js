// The page's way into the module: every call goes through call(), which does
// nothing once the session has ended and afterwards scrolls the list once to
// whatever the handler changed last. core names the handlers the page's
// events go to, so that no other file spells a C function's name or its
// argument types.

function call(fn, ret, types, args) {
  if (ended || !Module) return ret === 'number' ? 0 : null;
  try {
    return Module.ccall(fn, ret, types, args);
  } finally {
    list.flushScroll();
  }
}
const core = {
  click: (name) => call('borvanto_click', null, ['string'], [name]),
  keyPress: (name, key) => call('borvanto_key_press', 'number', ['string', 'number'], [name, key]),
  listOpen: () => call('borvanto_list_open', null, [], []),
  listDelete: () => call('borvanto_list_delete', null, [], []),
  paste: (name, text) => call('borvanto_paste', 'number', ['string', 'string'], [name, text]),
  copy: (all) => call('borvanto_copy', null, ['number'], [all]),
  canCopy: (all) => call('borvanto_can_copy', 'number', ['number'], [all]),
  setDecimalPoint: (code) => call('borvanto_set_decimal_point', null, ['number'], [code]),
  // What a field inserts of a pasted or dropped text; null when the module took it.
  pasteField: (name, text) =>
    call('borvanto_paste_field', 'number', ['string', 'string'], [name, text]) === 1
      ? null
      : call('borvanto_pasted_text', 'string', [], []),
  pasteList: (text) => call('borvanto_paste_list', null, ['string'], [text]),
  // The blank-separated word at a position of a text, { begin, end }; null once ended.
  blankWord: (text, position) => {
    const begin = call('borvanto_blank_word', 'number', ['string', 'number'], [text, position]);
    return ended ? null : { begin, end: call('borvanto_blank_word_end', 'number', [], []) };
  },
};
