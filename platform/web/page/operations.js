// The operations the program asks of the page, gathered from the modules that do them: one of
// each name the boundary defines (boundary.js), none more.
import * as address from './address.js';
import {operationNames} from './boundary.js';
import * as clipboard from './clipboard.js';
import * as combobox from './combobox.js';
import * as controls from './controls.js';
import * as dialogs from './dialogs.js';
import * as elements from './elements.js';
import * as messages from './messages.js';
import * as ownerdrawn from './ownerdrawn.js';
import * as painting from './painting.js';
import * as tabcontrol from './tabcontrol.js';
import * as windows from './windows.js';

const modules =
    [ address, clipboard, combobox, controls, dialogs, elements, messages, ownerdrawn, painting, tabcontrol, windows ];

function gather() {
    const operations = {};
    for (const name of operationNames) {
        const doers = modules.filter((module) => typeof module[name] === 'function');
        if (doers.length !== 1)
            throw new Error(`${doers.length} modules do the operation ${name}`);
        operations[name] = doers[0][name];
    }
    return Object.freeze(operations);
}

export const operations = gather();
