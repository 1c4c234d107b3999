// @ts-check
// Ending the session (Datei > Beenden): every listener dropped, the module
// let go, the tab closed where the browser allows it, and otherwise a notice
// that stays. After this nothing of the program runs any more.

import { app, doc, make, root } from './dom.js';
import { dropRecord } from './record.js';
import { dropRecordFiles } from './record-files.js';
import { endSession, hasEnded } from './session.js';

export function endProcess() {
  if (hasEnded()) return;
  endSession();
  dropRecord();
  dropRecordFiles();
  // Only a tab the page opened itself may close; otherwise a notice stays.
  try {
    window.close();
  } catch (_) {
    // nothing to do: the notice below says the program has ended
  }
  const notice = make('div', { class: 'ended' });
  notice.append(make('h1', null, doc.title), make('p', { role: 'status' }, doc.title + ' wurde beendet.'));
  app.replaceChildren(notice);
  root.dataset.ended = '1';
}
