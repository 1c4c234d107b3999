// What the page uses of the emscripten module (build-web/page/borvanto-page.js):
// its heap and allocator, and ccall for the exported C functions.
import type { FormView } from './page-call-types';

export type CType = 'number' | 'string' | null;

export interface CoreModule {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  ccall(name: string, ret: CType, types: CType[], args: (number | string)[]): any;
}

// The options the page starts the module with: the page's side of the calls
// the C++ code makes, and how texts cross.
export interface CoreOptions {
  formView: FormView;
  textToHeap(text: string): [number, number] | null;
  textFromHeap(pointer: number, length: number): string;
}
