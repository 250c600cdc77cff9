-- Demo reagent items: Fasting Blood Sugar can be run with two kits (the window asks which),
-- Lipid Profile with one.

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, Amount, Suppliername) VALUES
    ('IT-GOD-01', 'Glucose oxidase reagent, 500 tests', 'test', 12.5,  'Harbour Diagnostics'),
    ('IT-CUV-01', 'Sample cuvette',                     'piece', 1.75, 'Northern Lab Supply'),
    ('IT-HEX-01', 'Hexokinase reagent, 250 tests',      'test', 18,    'Harbour Diagnostics'),
    ('IT-CHO-01', 'Cholesterol CHOD-PAP reagent',       'test', 22.4,  'Harbour Diagnostics');

INSERT INTO Inventory..tbInvReagentItem (ExamCode, ReagentCode, LineNo, ItemCode, Quantity) VALUES
    ('CH001', 'RG001', 1, 'IT-GOD-01', 1),
    ('CH001', 'RG001', 2, 'IT-CUV-01', 2),
    ('CH001', 'RG002', 1, 'IT-HEX-01', 1),
    ('CH003', 'RG003', 1, 'IT-CHO-01', 2.5);
