// The page's side of the calls in page-calls.js as types: formView's
// functions and the module's, each argument and result as the page holds it.
import type { FORM_VIEW, MODULE } from './page-calls.js';

type Value<T> = T extends 'control' | 'int' | 'size' | 'pointer'
  ? number
  : T extends 'bool'
    ? boolean
    : T extends 'text' | 'text16' | 'cstring'
      ? string
      : T extends 'bytes'
        ? Uint8Array
        : T extends 'none'
          ? void
          : never;
type Values<A extends readonly unknown[]> = { -readonly [I in keyof A]: Value<A[I]> };

// One call's arguments and result.
export type Args<C extends { args: readonly unknown[] }> = Values<C['args']>;
export type Result<C extends { result: unknown }> = Value<C['result']>;

// Properties, not methods, so that an implementation's arguments are checked strictly.
export type FormView = { [K in keyof typeof FORM_VIEW]: (...args: Args<(typeof FORM_VIEW)[K]>) => Result<(typeof FORM_VIEW)[K]> };
export type ModuleCall = keyof typeof MODULE;
