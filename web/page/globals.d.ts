// What the page finds on the window besides the DOM, and what it leaves there
// for tests and the start-up benchmark.
import type { CoreModule, CoreOptions } from './core-module';
import type { FormView } from './page-call-types';

declare global {
  // The module's factory, from the script before the page's own.
  function BorVantoCore(options: CoreOptions): Promise<CoreModule>;

  interface Window {
    borvanto?: { module: CoreModule | null; formView: FormView };
    borvantoReady: Promise<NonNullable<Window['borvanto']>>;
  }
}
