// SPDX-License-Identifier: UNLICENSED
pragma solidity ^0.8.20;

interface IERC20 {
    function transfer(address to, uint256 amount) external returns (bool);
    function transferFrom(address from, address to, uint256 amount) external returns (bool);
}

// One side of the local bridge. A sender locks coins or tokens here with the
// destination chain and recipient; the relay (the operator) pays the same
// amount out of the other side's seeded liquidity with release(). Each lock
// is released at most once.
contract LocalBridge {
    address public immutable operator;
    uint256 public nextLockId;
    mapping(bytes32 => bool) public released;

    // token is the zero address for the native coin.
    event Locked(uint256 indexed lockId, address indexed token, address indexed from, address to,
                 uint256 amount, uint256 toChainId);
    event Released(uint256 indexed fromChainId, uint256 indexed lockId, address indexed token, address to,
                   uint256 amount);

    constructor(address operator_) {
        operator = operator_;
    }

    receive() external payable {}

    function sendNative(uint256 toChainId, address to) external payable returns (uint256 lockId) {
        require(msg.value > 0, "nothing to send");
        require(toChainId != block.chainid, "same chain");
        lockId = nextLockId++;
        emit Locked(lockId, address(0), msg.sender, to, msg.value, toChainId);
    }

    function sendToken(address token, uint256 amount, uint256 toChainId, address to) external returns (uint256 lockId) {
        require(amount > 0, "nothing to send");
        require(toChainId != block.chainid, "same chain");
        require(IERC20(token).transferFrom(msg.sender, address(this), amount), "transfer failed");
        lockId = nextLockId++;
        emit Locked(lockId, token, msg.sender, to, amount, toChainId);
    }

    // Tokens approved with approveAndCall arrive here; data is abi.encode(toChainId, to).
    function receiveApproval(address from, uint256 amount, address token, bytes calldata data) external {
        require(msg.sender == token, "only the token may call");
        (uint256 toChainId, address to) = abi.decode(data, (uint256, address));
        require(toChainId != block.chainid, "same chain");
        require(IERC20(token).transferFrom(from, address(this), amount), "transfer failed");
        uint256 lockId = nextLockId++;
        emit Locked(lockId, token, from, to, amount, toChainId);
    }

    function release(uint256 fromChainId, uint256 lockId, address token, address to, uint256 amount) external {
        require(msg.sender == operator, "only the operator releases");
        bytes32 key = keccak256(abi.encode(fromChainId, lockId));
        require(!released[key], "already released");
        released[key] = true;
        if (token == address(0)) {
            (bool ok, ) = payable(to).call{value: amount}("");
            require(ok, "payout failed");
        } else {
            require(IERC20(token).transfer(to, amount), "payout failed");
        }
        emit Released(fromChainId, lockId, token, to, amount);
    }
}
