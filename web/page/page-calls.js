// @ts-check
// The calls between the page and its module, declared once: each with its
// arguments and its result. The module's build writes its side from this
// table (src/page/page-calls.mjs: the typed calls PageView makes into
// formView, the prototypes of the functions PageEntry.cpp exports, the
// export list), so a call the table does not have, or has otherwise, does not
// compile; the page's side is typed from it (page-call-types.d.ts), so tsc refuses
// a formView that differs from it and a call of the module it does not list.
//
// The types: 'control' a control by its index in the description's controls
// (borvanto_form_json), -1 for none; 'int' and 'size' a number; 'bool' true
// or false (0 or 1 in C); 'text' a string, crossing as UTF-8 with its length
// on the module's heap; 'bytes' a Uint8Array, crossing as it is with its
// length (a file's bytes, which no decoding may change); 'text16' a string as UTF-16 code units with their
// length, for answers that are positions in it; 'pointer' an address on the
// module's heap; 'cstring' a string ending at a NUL; 'none' no result.

// The page's functions the module's handlers call.
export const FORM_VIEW = /** @type {const} */ ({
  fieldText: { args: ['control'], result: 'text' },
  clearMemo: { args: ['control'], result: 'none' },
  appendLine: { args: ['control', 'text'], result: 'none' },
  // caption, text, and whether the icon is the stop sign (else information)
  showBox: { args: ['text', 'text', 'bool'], result: 'none' },
  showErrorBox: { args: ['text', 'text'], result: 'none' },
  setClipboard: { args: ['text'], result: 'none' },
  // The tab sheet shown.
  activePage: { args: [], result: 'control' },
  // The record cut into its printed lines (joined by line feeds) and pages (by
  // form feeds), then each page's foot (joined by form feeds).
  printRecord: { args: ['text', 'text'], result: 'none' },
  // A question with Ja and Nein: caption and text; the page answers with borvanto_answer.
  ask: { args: ['text', 'text'], result: 'none' },
  // A file to save: the dialog's caption, the name suggested, then its text.
  saveFile: { args: ['text', 'text', 'text'], result: 'none' },
  // The file picker, and the box to paste a record into or open a file from,
  // by their caption; the page answers with borvanto_file_opened.
  openTextFile: { args: ['text'], result: 'none' },
  askRecordText: { args: ['text'], result: 'none' },
  // A single-line field set to a text, and a tab sheet shown.
  setFieldText: { args: ['control', 'text'], result: 'none' },
  showPage: { args: ['control'], result: 'none' },
  endProcess: { args: [], result: 'none' },
  // The list editor: the list of measured values, its field and its warning.
  listCount: { args: [], result: 'int' },
  listItem: { args: ['int'], result: 'text' },
  listSelected: { args: [], result: 'int' },
  listAppend: { args: ['text'], result: 'none' },
  // Lines without line breaks, each a line of the text, appended at once.
  listAppendLines: { args: ['text'], result: 'none' },
  listReplace: { args: ['int', 'text'], result: 'none' },
  listDelete: { args: ['int'], result: 'none' },
  listClear: { args: [], result: 'none' },
  // Every item from the index on.
  listDeleteFrom: { args: ['int'], result: 'none' },
  listSelect: { args: ['int'], result: 'none' },
  field: { args: [], result: 'text' },
  setField: { args: ['text'], result: 'none' },
  selectField: { args: [], result: 'none' },
  fieldSelected: { args: [], result: 'bool' },
  showWarning: { args: ['bool'], result: 'none' },
  warningShown: { args: [], result: 'bool' },
  focusField: { args: [], result: 'none' },
});

// The module's functions the page calls.
export const MODULE = /** @type {const} */ ({
  borvanto_form_json: { args: [], result: 'cstring' },
  borvanto_click: { args: ['control'], result: 'none' },
  borvanto_enabled: { args: ['control'], result: 'bool' },
  // The control and the key's character code: the character the field then takes.
  borvanto_key_press: { args: ['control', 'int'], result: 'int' },
  borvanto_list_open: { args: [], result: 'none' },
  borvanto_list_delete: { args: [], result: 'none' },
  borvanto_out_of_memory: { args: [], result: 'none' },
  // Whether all values, or the selected one.
  borvanto_copy: { args: ['bool'], result: 'none' },
  borvanto_can_copy: { args: ['bool'], result: 'bool' },
  // "Werte exportieren…", and whether the list has values to export.
  borvanto_export: { args: [], result: 'none' },
  borvanto_can_export: { args: [], result: 'bool' },
  borvanto_set_decimal_point: { args: ['int'], result: 'none' },
  borvanto_decimal_point: { args: [], result: 'int' },
  // Whether the module took the text; else the field inserts borvanto_pasted_text.
  // The field's length less its selection, which the insertion keeps.
  borvanto_paste_field: { args: ['control', 'text', 'int'], result: 'bool' },
  borvanto_pasted_text: { args: [], result: 'pointer' },
  borvanto_pasted_text_length: { args: [], result: 'size' },
  // The shown page's record: its length, then where it lies.
  borvanto_record: { args: [], result: 'size' },
  borvanto_record_text: { args: [], result: 'pointer' },
  // The shown page's record's number of printed pages, 0 without one.
  borvanto_record_pages: { args: [], result: 'size' },
  // The feet of those pages: where they lie, then their length.
  borvanto_record_feet: { args: [], result: 'pointer' },
  borvanto_record_feet_length: { args: [], result: 'size' },
  // A file chosen or dropped (whether dropped), or a text pasted into the
  // check box: its name, its bytes, and the reason it was not read ('' when it was).
  borvanto_file_opened: { args: ['bool', 'text', 'bytes', 'text'], result: 'none' },
  // The size beyond which a record file is not read, and the reason given then.
  borvanto_record_file_limit: { args: [], result: 'size' },
  borvanto_record_file_too_large: { args: [], result: 'cstring' },
  // The answer to the question the module asked: whether Ja.
  borvanto_answer: { args: ['bool'], result: 'none' },
  borvanto_paste_list: { args: ['text'], result: 'none' },
  // Ctrl+Z in Edit11 or on the list: whether the module took it back a paste.
  borvanto_list_undo: { args: [], result: 'bool' },
  // The user changed Edit11's text.
  borvanto_list_field_edited: { args: [], result: 'none' },
  // The blank-separated word at a position: its start, then its end.
  borvanto_blank_word: { args: ['text16', 'int'], result: 'int' },
  borvanto_blank_word_end: { args: [], result: 'int' },
});
