// The window's description as the module gives it (borvanto_form_json): the
// form's own properties and one entry per control, in the description's order.

export type ControlClass =
  | 'PageControl' | 'TabSheet' | 'GroupBox' | 'Label' | 'Edit' | 'Memo' | 'ListBox' | 'Button' | 'MainMenu' | 'MenuItem';
export type Edge = 'left' | 'top' | 'right' | 'bottom';

export interface FontDesc {
  name: string;
  height: number;
}

export interface ControlDesc {
  // The control's place in the controls: how the page and the module name it to each other.
  index: number;
  name: string;
  class: ControlClass;
  parent: string;
  left: number;
  top: number;
  width: number;
  height: number;
  text: string;
  tabOrder: number;
  anchors: Edge[];
  font: 'fixed' | 'parent';
  colour: 'red' | 'windowText';
  visible: boolean;
  readOnly: boolean;
  scrollBars: 'both' | 'none';
  align: 'client' | 'none' | '';
  itemHeight: number;
  focusControl: string;
  event: 'OnClick' | 'OnKeyPress' | 'none';
  handler: string;
  shortCut: string;
  separator: boolean;
  keypadDecimal: string;
}

export interface FormDesc {
  name: string;
  caption: string;
  title: string;
  width: number;
  height: number;
  clientWidth: number;
  clientHeight: number;
  pageWidth: number;
  pageHeight: number;
  font: FontDesc;
  fixedFont: FontDesc;
  menu: string;
  activePage: string;
}

export interface FormDescription {
  form: FormDesc;
  controls: ControlDesc[];
}
